/*
 * Turns mob definitions into stored types and offers small world queries and effects to the rest
 * of the framework. Construction resolves the node sets first, because types registered later
 * point into them, and ties the name form to player events. `register_mob` then scales a
 * definition, stores it and registers an entity for it, and `add_mob` brings such an entity into
 * the world.
 */
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {
namespace {

// `fences` goes by group but `fences_and_gates` by name: "fence" or "gate" anywhere in a node's
// name is enough for the latter.
MobNodeSets node_sets(const ItemTypes& types) {
  return {
      .water = types.node_set({"group:water"}),
      .lava = types.node_set({"group:lava"}),
      .water_or_lava = types.node_set({"group:water", "group:lava"}),
      .igniter = types.node_set({"group:igniter"}),
      .land = types.node_set({"group:soil", "group:stone", "group:sand", "default:ice", "default:snowblock"}),
      .fences = types.node_set({"group:fence"}),
      .snow_layer = types.node_set({"default:snow"}),
      .fences_and_gates = {
          types, [](std::string_view name) { return contains(name, "fence") || contains(name, "gate"); }}};
}

// Only positive damage makes a hazard: water 0 with lava 4 gives the lava set, and neither gives
// null.
const NodeSet* hazards_of(const MobDef& def, const MobNodeSets& nodes) {
  if (def.water_damage > 0) return def.lava_damage > 0 ? &nodes.water_or_lava : &nodes.water;
  return def.lava_damage > 0 ? &nodes.lava : nullptr;
}

ObjectProperties properties_of(const MobDef& def, const MobNodeSets& nodes) {
  return {.hp_max = round_half_up(std::ceil(def.hp_max)),
          .physical = true,
          .collision_box = def.collisionbox,
          .barriers = &nodes.fences,
          .visual = def.visual,
          .makes_footstep_sound = def.makes_footstep_sound};
}

}  // namespace

Mobs::Mobs(Builtin& builtin)
    : Services(builtin),
      nodes(node_sets(types)),
      fallback_node(types.id(types.alias_target("mapgen_dirt").value_or("default:dirt"))) {
  register_products();

  builtin.register_on_player_receive_fields([this](const FormAnswer& answer) { take_name(answer); });
  builtin.register_on_leaveplayer([this](Player player) { being_named_.erase(player.name()); });
  if (settings.peaceful) {
    builtin.register_on_joinplayer([this](Player player) {
      engine.chat_send_player(player.name(), "** Peaceful Mode Active - No Monsters Will Spawn");
    });
  }
}

void Mobs::register_mob(std::string_view name, MobDef def) {
  // Checked before anything is stored, so a refused definition leaves nothing behind.
  if (def.counters.size() > MobDef::most_counters) throw Error(cat("Too many counters for the mob ", name));
  // Scaled health stays at 1 or more and damage at 0 or more: at difficulty 0.2, an `hp_min` of 3
  // becomes 0.6 and is raised to 1.
  def.hp_min = std::max(1.0, def.hp_min * settings.difficulty);
  def.hp_max = std::max(1.0, def.hp_max * settings.difficulty);
  def.damage = std::max(0.0, def.damage * settings.difficulty);

  // A deque keeps references to its elements valid while it grows at the end, so `type` outlasts
  // later registrations.
  MobType& type = mob_types_.emplace_back(MobType{
      .name = std::string(name.substr(name.starts_with(':') ? 1 : 0)),
      .def = def,
      .rotate = (def.drawtype == "side" ? 90 : def.rotate) * pi / 180,
      .medium = types.node_set(def.fly_in),
      .favourite_nodes = types.node_set(def.stay_near.value_or(StayNear{}).nodes),
      .hazards = hazards_of(def, nodes),
  });
  for (const NodeReplacement& entry : def.replace_what)
    type.replaceable.push_back(&types.node_set(entry.what));

  // The entity gets the name as given, while `type.name` and `spawning_mobs` go without a leading
  // colon.
  builtin.register_entity<Mob>(name, properties_of(def, nodes), builtin, *this, type);
  spawning_mobs.insert(type.name);
  if (def.type == MobKind::none) has_kindless_types_ = true;
}

Mob* Mobs::add_mob(Vec3 pos, std::string_view name, std::string_view saved) const {
  const ObjectRef added = objects.add_entity(pos, name, saved);
  Mob* mob = added.entity<Mob>();
  // An object that is no mob is taken out again before null is returned.
  if (!mob) added.remove();
  return mob;
}

bool Mobs::is_creative(std::string_view name) const {
  return settings.creative || engine.accounts.has_privilege(name, "creative");
}

void Mobs::take_one_wielded(Player player) const {
  ItemStack stack = player.wielded_item();
  stack.take();
  player.set_wielded_item(stack);
}

bool Mobs::is_player_within(Vec3 pos, double radius) const {
  return std::ranges::any_of(objects.players(),
                             [&](Player player) { return distance(player.pos(), pos) <= radius; });
}

const NodeDef& Mobs::node_ok(Vec3 pos, std::optional<ContentId> fallback) const {
  const NodePos place = round_to_node(pos);
  const Node node = map.get(place);
  // An ignore node stands for itself where the map is loaded; any other node must be registered.
  const bool known = node.is_ignore() ? map.is_loaded(place) : types.traits(node.id).registered;
  return types.def(known ? node.id : fallback.value_or(fallback_node));
}

void Mobs::effect(Vec3 pos, const ParticleBurst& burst) const {
  // The radius bounds speed, not place: 2 lets each axis of the velocity range from -2 to 2.
  const Vec3 spread{burst.radius, burst.radius, burst.radius};
  effects.add_particles({
      .amount = burst.amount,
      .time = 0.25,
      .pos = {pos},
      .velocity = {-spread, spread},
      .acceleration = {{0, burst.gravity, 0}},
      .life = {0.1, 1},
      .size = burst.size,
      .glow = burst.glow,
      .texture = std::string(burst.texture),
  });
}

}  // namespace loam
