/*
 * Registers the periodic changes of the land as active block modifiers and carries them out. The
 * constructor sets up four groups of them; the engine then calls back with a position and a node,
 * and the handlers check the surroundings before they change the map. Cooling lava and growing
 * cactus and papyrus go through function fields of Default, so a replacement put there is used by
 * the modifiers too. The callbacks capture this object, which must therefore stay in place while
 * they can run. Apart from that, dig_up makes a callback that digs a column from below.
 */
#include "games/default/files/default/upkeep.h"

#include <deque>

namespace loam {
namespace {

constexpr int tallest_column = 4;
constexpr int cane_water_reach = 3;
/// The facings from this one on lay a node on its side.
constexpr int first_lying_facing = 4;

struct MossCorrespondence {
  std::string_view bare, mossy;
};

constexpr MossCorrespondence moss_correspondences[] = {
    {"default:cobble", "default:mossycobble"},
    {"stairs:slab_default_cobble", "stairs:slab_default_mossycobble"},
    {"stairs:stair_default_cobble", "stairs:stair_default_mossycobble"},
    {"stairs:innerstair_default_cobble", "stairs:innerstair_default_mossycobble"},
    {"stairs:outerstair_default_cobble", "stairs:outerstair_default_mossycobble"},
    {"walls:cobble", "walls:mossycobble"},
};

// Looks the names up once, so that grow_moss need only compare ids.
std::vector<std::pair<ContentId, ContentId>> moss_forms(const ItemTypes& types) {
  std::vector<std::pair<ContentId, ContentId>> forms;
  for (const auto& [bare, mossy] : moss_correspondences) forms.emplace_back(types.id(bare), types.id(mossy));
  return forms;
}

}  // namespace

std::function<void(const Dig&)> dig_up(Builtin& builtin) {
  struct Climb {
    std::deque<Dig> ahead;
    bool under_way = false;
  };
  // Copies of the returned callback share one Climb through the pointer. In a column of three,
  // digging the lowest queues the second; node_dig on that one enters this callback again, which
  // queues the third and returns, and the loop below digs it.
  return [&builtin, climb = std::make_shared<Climb>()](const Dig& dug) {
    const Node above = builtin.engine.map.get(dug.pos.above());
    // Without a digger the column is left standing.
    if (!dug.digger || above.id != dug.node.id) return;
    climb->ahead.push_back({dug.pos.above(), above, dug.digger});
    // The digs above take their turns here instead of nesting, so that no column is too tall for the stack.
    if (climb->under_way) return;
    climb->under_way = true;
    while (!climb->ahead.empty()) {
      // Taken off the queue before the dig, which may add to it.
      const Dig next = std::move(climb->ahead.front());
      climb->ahead.pop_front();
      builtin.node_dig(next);
    }
    climb->under_way = false;
  };
}

Upkeep::Upkeep(Builtin& builtin, Default& default_) : Services(builtin), moss_forms_(moss_forms(types)) {
  register_lava_cooling(default_);
  register_column_growth(default_);
  register_grass();
  register_moss();
}

void Upkeep::register_lava_cooling(Default& default_) {
  // Set even when the setting turns the modifier off, so the function can still be called through
  // Default.
  default_.cool_lava = [this](NodePos pos, Node lava) { cool_lava(pos, lava); };
  if (!engine.settings.flag("enable_lavacooling").value_or(true)) return;
  builtin.register_abm({
      .label = "Lava cooling",
      .nodenames = {"default:lava_source", "default:lava_flowing"},
      .neighbors = {"group:cools_lava", "group:water"},
      .interval = 4,
      .chance = 1,
      .catch_up = false,
      .action = [&default_](NodePos pos, Node lava) { default_.cool_lava(pos, lava); },
  });
}

void Upkeep::register_column_growth(Default& default_) {
  default_.grow_cactus = [this](NodePos pos, Node cactus) { return grow_cactus(pos, cactus); };
  default_.grow_papyrus = [this](NodePos pos, Node cane) { return grow_papyrus(pos, cane); };
  // With an interval of 15 seconds and a chance of 1 in 75, a cactus beside sand gets a try about
  // every 19 minutes.
  builtin.register_abm({
      .label = "Grow cactus",
      .nodenames = {"default:cactus"},
      .neighbors = {"group:sand"},
      .interval = 15,
      .chance = 75,
      .action = [&default_](NodePos pos, Node cactus) { default_.grow_cactus(pos, cactus); },
  });
  builtin.register_abm({
      .label = "Grow sugarcane",
      .nodenames = {"default:sugarcane"},
      .neighbors = {"default:dirt", "default:dirt_with_grass"},
      .interval = 15,
      .chance = 70,
      .action = [&default_](NodePos pos, Node cane) { default_.grow_papyrus(pos, cane); },
  });
}

void Upkeep::register_grass() {
  builtin.register_abm({
      .label = "Grass spread",
      .nodenames = {"default:dirt", "default:dirt_with_snow"},
      .neighbors = {"air", "group:grass", "group:dry_grass", "default:snow"},
      .interval = 10,
      .chance = 25,
      .catch_up = false,
      .action = [this](NodePos pos, Node dirt) { spread_grass(pos, dirt); },
  });
  // The counterpart of the spread above: it turns covered grass back into dirt, with lower odds, 1
  // in 40 against 1 in 25.
  builtin.register_abm({
      .label = "Grass covered",
      .nodenames = {"group:spreading_dirt_type"},
      .interval = 10,
      .chance = 40,
      .catch_up = false,
      .action = [this](NodePos pos, Node) { smother_grass(pos); },
  });
}

void Upkeep::register_moss() {
  std::vector<std::string> bare_forms;
  for (const MossCorrespondence& form : moss_correspondences) bare_forms.emplace_back(form.bare);
  builtin.register_abm({
      .label = "Moss growth",
      .nodenames = bare_forms,
      .neighbors = {"group:water"},
      .interval = 16,
      .chance = 200,
      .catch_up = false,
      .action = [this](NodePos pos, Node cobble) { grow_moss(pos, cobble); },
  });
}

void Upkeep::cool_lava(NodePos pos, Node lava) {
  map.set(pos, Node{lava.id == lava_source_ ? obsidian_ : stone_});
  effects.play_sound("default_cool_lava", {.pos = pos.centre(), .gain = 0.25, .max_hear_distance = 16});
}

bool Upkeep::grow_cactus(NodePos pos, Node cactus) {
  // Facings 0 to 3 stand upright. Asking for sand right below means that growth starts from the
  // foot and not from a node higher up.
  return cactus.param2 < first_lying_facing && sand_.contains(map.get(pos.below())) &&
         grow_column(pos, cactus.id);
}

bool Upkeep::grow_papyrus(NodePos pos, Node cane) {
  // Water is looked for around the soil and not around the cane, up to three nodes away.
  return cane_soil_.contains(map.get(pos.below())) && map.find_near(pos.below(), cane_water_reach, water_) &&
         grow_column(pos, cane.id);
}

// Climbs over the plant's own nodes to the first other one, which must be air and lit. With two
// nodes standing, height 2 is free and becomes the third; with four, the loop runs out and nothing
// grows.
bool Upkeep::grow_column(NodePos foot, ContentId plant) {
  for (int height = 1; height < tallest_column; ++height) {
    const NodePos top = foot.above(height);
    const Node node = map.get(top);
    if (node.id != plant) return node.is_air() && is_lit(top) && map.set(top, Node{plant});
  }
  return false;
}

void Upkeep::spread_grass(NodePos pos, Node dirt) {
  if (!is_lit(pos.above())) return;
  // Snowy dirt mostly finds its own kind, and setting that again would only give the next save work.
  if (const auto covered = cover_for(pos); covered && *covered != dirt.id) map.set(pos, Node{*covered});
}

std::optional<ContentId> Upkeep::cover_for(NodePos dirt) const {
  // A spreading kind next to the dirt wins over whatever lies on top of it.
  if (const auto neighbour = map.find_near(dirt, 1, spreading_dirt_)) return map.get(*neighbour).id;
  const Node above = map.get(dirt.above());
  if (above.id == snow_) return snowy_dirt_;
  if (grass_.contains(above)) return grassy_dirt_;
  if (dry_grass_.contains(above)) return dry_grassy_dirt_;
  return {};
}

void Upkeep::smother_grass(NodePos pos) {
  const Node above = map.get(pos.above());
  const NodeTraits& cover = types.traits(above.id);
  // Nothing can be judged from a cell that is not loaded or a node of unknown type, so the grass
  // stays.
  if (above.is_ignore() || !cover.registered) return;
  const bool blocks_light = !cover.sunlight_propagates && !cover.carries_light;
  // Liquids smother grass even if they let light through.
  if (blocks_light || cover.liquid_source || cover.liquid_flowing) map.set(pos, Node{dirt_});
}

void Upkeep::grow_moss(NodePos pos, Node cobble) {
  for (const auto& [bare, mossy] : moss_forms_) {
    // Keeping param2 preserves the direction of stairs and slabs.
    if (cobble.id == bare) map.set(pos, Node{.id = mossy, .param2 = cobble.param2});
  }
}

}  // namespace loam
