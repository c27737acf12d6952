// A plant is a seed and a row of stages, each of which waits on a timer to become the next.
#include <cctype>

#include "games/default/files/default/sounds.h"
#include "games/default/files/farming/farming.h"

namespace loam {
namespace {

// Growth waits follow a planting or a completed step. The shorter retry waits follow a failed one,
// so a plant soon notices that light or water has come.
constexpr int min_growth_wait = 166, max_growth_wait = 286;
constexpr int min_retry_wait = 40, max_retry_wait = 80;
/// The wall facing of a seed.
constexpr int lying_on_the_ground = 1;
// Full width and three sixteenths high, from -8 to -5, for the seed and for every stage, however
// tall its picture is.
constexpr Aabb plant_slab = box_in_sixteenths({-8, -8, -8}, {8, -5, 8});

// Stage 3 of "farming:wheat" is "farming:wheat_3", and texture_of makes "farming_wheat_3.png" of
// that.
std::string stage_name(const PlantNames& names, int stage) { return cat(names.harvest, '_', stage); }
std::string texture_of(std::string_view name) { return cat(replace_all(name, ":", "_"), ".png"); }
// A name without a colon comes back whole, since npos + 1 wraps to 0.
std::string_view without_module(std::string_view name) { return name.substr(name.find(':') + 1); }

std::string capitalized(std::string word) {
  // toupper is undefined for negative values, which a plain char can hold, hence the cast to
  // unsigned char.
  if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  return word;
}

/// From one time in eight for the first stage to a sure thing for the last.
DropRule stage_drop(const PlantNames& names, int stage, int steps) {
  // With 8 steps, stage 1 gives 8, stage 2 gives 7 and stage 8 gives 1. A plant of one step is
  // ripe at once, and the formula would divide by zero for it.
  const double rarity = steps == 1 ? 1 : 8 - (stage - 1) * 7.0 / (steps - 1);
  DropRule rule;
  for (const std::string& item : {names.harvest, names.seed}) {
    // Harvest and seed each get two chances, the second half as likely. The cast drops the
    // fraction: stage 2 of 4 has a rarity of 5.67, which gives 5 and 11.
    for (const int factor : {1, 2}) rule.items.push_back({{item}, static_cast<int>(rarity * factor)});
  }
  return rule;
}

// Null both for a node that is no plant and for a ripe one, so callers need a single test for
// "nothing left to grow".
const PlantGrowth* growth_ahead(const NodeDef& def) {
  const PlantGrowth* growth = def.extension<PlantGrowth>();
  return growth && !growth->next_plant.empty() ? growth : nullptr;
}

}  // namespace

std::optional<PlantNames> Farming::register_plant(std::string_view name, const PlantDef& plant) {
  // Leaves before anything is recorded or registered, so a plant without steps has no trace in
  // registered_plants either.
  if (plant.steps < 1) return {};
  const std::string own_name(without_module(name));
  const std::string_view module = name.substr(0, name.find(':'));
  const PlantNames names{cat(module, ":seed_", own_name), std::string(name)};
  registered_plants[own_name] = plant;

  const auto register_growing = [this](const std::string& node, NodeDef def) {
    def.on_timer = [this](NodePos pos, double) {
      grow_plant(pos);
      // False lets this timer end. grow_plant starts the next one itself, as each wait is drawn
      // anew and a ripe plant needs none.
      return false;
    };
    builtin.register_node(cat(':', node), std::move(def));
  };
  register_growing(names.seed, seed_def(names, plant));
  builtin.register_craftitem(
      cat(':', name),
      {.description = capitalized(own_name), .groups = plant.groups, .inventory_image = texture_of(name)});
  std::vector<std::string> unripe{names.seed};
  for (int stage = 1; stage <= plant.steps; ++stage) {
    register_growing(stage_name(names, stage), stage_def(names, plant, stage));
    // The ripe stage stays out of the list, as it has nothing to wait for. With 8 steps, the list
    // holds the seed and stages 1 to 7.
    if (stage < plant.steps) unripe.push_back(stage_name(names, stage));
  }

  // The plants of older worlds have no timers.
  builtin.register_lbm({
      .name = cat(':', module, ":start_nodetimer_", own_name),
      .nodenames = std::move(unripe),
      .action = [this](NodePos pos, Node) { start_retry_wait(pos); },
  });
  return names;
}

NodeDef Farming::seed_def(const PlantNames& names, const PlantDef& plant) {
  Groups groups{{"seed", 1}, {"snappy", 3}, {"attached_node", 1}, {"flammable", 2}};
  // These groups only mark the seed item. The check of the ground uses the list in the PlantGrowth
  // extension below.
  for (const std::string& group : plant.fertility) groups.set(group, 1);
  return {
      .description = plant.description,
      .groups = groups,
      .inventory_image = plant.inventory_image,
      .wield_image = plant.inventory_image,
      .drawtype = DrawType::signlike,
      .tiles = {plant.inventory_image},
      .selection_box = FixedBoxes{{plant_slab}},
      .carries_light = true,
      .sunlight_propagates = true,
      .paramtype2 = ParamType2::wallmounted,
      .place_param2 = plant.place_param2,
      .walkable = false,
      .sounds = node_sound_dirt_defaults({.dig = NodeSound{"", 0},
                                          .dug = NodeSound{"default_grass_footstep", 0.2},
                                          .place = NodeSound{"default_place_node", 0.25}}),
      .on_place =
          [this, seed = names.seed](const Use& use) {
            // The pointed node's own right-click comes first, and the seed is laid only if that
            // gives no answer.
            const NewWielded answer = builtin.forward_rightclick(use);
            return answer ? answer : place_seed(use, seed);
          },
      .extensions = {PlantGrowth{stage_name(names, 1), plant.minlight, plant.maxlight, plant.fertility}},
  };
}

NodeDef Farming::stage_def(const PlantNames& names, const PlantDef& plant, int stage) {
  Groups groups{
      {"snappy", 3}, {"flammable", 2}, {"plant", 1}, {"not_in_creative_inventory", 1}, {"attached_node", 1}};
  // The plant's own name becomes a group rated by stage, so the third stage of wheat has "wheat" =
  // 3.
  groups.set(without_module(names.harvest), stage);
  // An empty name marks the ripe stage, and growth_ahead relies on it to end the chain.
  const std::string next_plant = stage < plant.steps ? stage_name(names, stage + 1) : "";
  return {
      .groups = groups,
      .drawtype = DrawType::plantlike,
      .tiles = {texture_of(stage_name(names, stage))},
      .waving = true,
      .selection_box = FixedBoxes{{plant_slab}},
      // But no sunlight: full sun is brighter than any plant's `maxlight`.
      .carries_light = true,
      .paramtype2 = plant.paramtype2,
      .place_param2 = plant.place_param2,
      .walkable = false,
      .buildable_to = true,
      .drop = stage_drop(names, stage, plant.steps),
      .sounds = node_sound_leaves_defaults(),
      .extensions = {PlantGrowth{next_plant, plant.minlight, plant.maxlight}},
  };
}

NewWielded Farming::place_seed(Use use, std::string_view seed) {
  if (!use.pointed.is_node()) return use.stack;
  if (refuse_if_protected(use)) return {};

  const NodePos ground = use.pointed.under, pos = use.pointed.above;
  // The seed must go exactly on top. Pointing at the side of farmland gives a position at the same
  // height, which is refused.
  if (pos.y != ground.y + 1 || !map.def_at(pos).buildable_to) return use.stack;
  if (map.def_at(ground).group("soil") < dry_farmland) return use.stack;
  // The timer and the taking of the seed come after this, so a failed placement costs nothing and
  // leaves no timer behind.
  if (!map.set(pos, seed, lying_on_the_ground)) return use.stack;

  start_growth_wait(pos);
  if (!creative_.is_enabled_for(use.user.name())) use.stack.take();
  return use.stack;
}

void Farming::grow_plant(NodePos pos) {
  const NodeDef& def = map.def_at(pos);
  const PlantGrowth* growth = growth_ahead(def);
  if (!growth) return;

  // A stage fails for want of water or light, which may change, so it tries again. A seed tries
  // again only while the node below is not loaded, because the check then says nothing about the
  // real ground.
  if (!can_grow(pos, *growth)) {
    // A seed on barren ground waits for nothing.
    if (!growth->fertility || !map.is_loaded(pos.below())) start_retry_wait(pos);
    return;
  }
  // The param2 comes from the definition of the node that grows, not of the one it becomes, and is
  // 0 where none is set.
  map.swap(pos, types.node(growth->next_plant, def.place_param2.value_or(0)));
  // The definition is looked up again, since the new node decides whether there is a further
  // stage.
  if (growth_ahead(map.def_at(pos))) start_growth_wait(pos);
}

// A seed needs just one matching group below it, whatever the light. A stage needs wet farmland
// and a light within both limits, inclusive: with 1 to 14, a light of 0 or 15 stops it, and so
// does an unknown light.
bool Farming::can_grow(NodePos pos, const PlantGrowth& growth) const {
  const Groups& ground = map.def_at(pos.below()).groups;
  if (growth.fertility) {
    return std::any_of(growth.fertility->begin(), growth.fertility->end(),
                       [&](const std::string& group) { return ground.has(group); });
  }
  const std::optional<int> light = map.light(pos);
  return ground.rating("soil") == wet_farmland && light && *light >= growth.minlight &&
         *light <= growth.maxlight;
}

void Farming::start_growth_wait(NodePos pos) {
  map.start_timer(pos, random.range(min_growth_wait, max_growth_wait));
}

void Farming::start_retry_wait(NodePos pos) {
  map.start_timer(pos, random.range(min_retry_wait, max_retry_wait));
}

}  // namespace loam
