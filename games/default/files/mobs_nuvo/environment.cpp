/*
 * Applies the surroundings to a mob and lets the mob change the node near it. `read_foot_node`
 * records what the mob stands in, and the other methods work from that record between readings.
 * `do_env_damage` refreshes the time of day, then applies light and the foot node in turn,
 * stopping as soon as the mob is gone. `replace` is separate and touches the map only when all its
 * conditions hold.
 */
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {
namespace {

constexpr double dawn = 0.2, dusk = 0.8;

struct NodeHarm {
  double damage;
  ParticleBurst burst;
  bool hot = false;
};

// Water is tested first, then igniters; any other node does the damage of its own definition.
NodeHarm harm_of(const NodeDef& node, const Mob& mob) {
  const MobNodeSets& nodes = mob.mobs.nodes;
  if (nodes.water.contains(node.id)) return {mob.def.water_damage, {5, "bubble.png", {0.5, 1}, 1}};
  if (nodes.igniter.contains(node.id)) {
    return {mob.def.lava_damage, {5, "fire_basic_flame.png", {0.5, 1}, 1}, true};
  }
  return {1.0 * node.damage_per_second, {5, "item_smoke.png"}};
}

}  // namespace

void MobEnvironment::read_foot_node(Vec3 pos) {
  // Samples a quarter of a node above the bottom of the body, so a child, with its smaller box, is
  // read at its own feet. A box that starts at -0.5 is read at -0.25.
  standing_in = mob.mobs.node_ok(pos.raised(mob.looks.body().min.y + 0.25), ContentId::air).id;
}

bool MobEnvironment::is_in_water() const { return mob.mobs.nodes.water.contains(standing_in); }

bool MobEnvironment::day_docile() const {
  return mob.def.docile_by_day && time_of_day > dawn && time_of_day < dusk;
}

bool MobEnvironment::do_env_damage() {
  mob.tag.count_down();
  time_of_day = mob.engine.clock.time_of_day();
  if (standing_in == ContentId::ignore) {
    mob.object.remove();
    // True makes the caller end its pass, since the object has been removed.
    return true;
  }

  Vec3 pos = mob.object.pos();
  if (is_in_hurting_light(pos)) {
    pos = pos.raised(0.75);
    mob.vitals.health -= mob.def.light_damage;
    mob.mobs.effect(pos, {5, "heart.png"});
    mob.tag.show_health();
    if (mob.vitals.check_for_death({DamageCause::Type::light})) return true;
  }
  // The second check catches a mob whose health has run out in some other way, with no cause to
  // name.
  return suffer_from_foot_node(pos.raised(1)) || mob.vitals.check_for_death({});
}

bool MobEnvironment::is_in_hurting_light(Vec3 pos) const {
  if (mob.def.light_damage == 0) return false;
  // Unknown light counts as 0, which is outside the default range of 12 to 15.
  const int light = mob.map.light(round_to_node(pos)).value_or(0);
  return light >= mob.def.light_damage_min && light <= mob.def.light_damage_max;
}

bool MobEnvironment::suffer_from_foot_node(Vec3 pos) const {
  const NodeHarm harm = harm_of(mob.types.def(standing_in), mob);
  // Harmless nodes end here, before any particles are shown.
  if (harm.damage == 0) return false;
  mob.mobs.effect(pos, harm.burst);
  return mob.vitals.hurt(
      harm.damage,
      {.type = DamageCause::Type::environment, .hot = harm.hot, .node = standing_in, .pos = pos});
}

void MobEnvironment::replace(Vec3 pos) const {
  const MobDef& def = mob.def;
  // The rate is tested before the draw, so `one_in` is never given 0 or less.
  if (!mob.mobs.settings.griefing || def.replace_rate <= 0 || def.replace_what.empty() ||
      mob.breeding.child || mob.object.velocity().y != 0 || !mob.random.one_in(def.replace_rate)) {
    return;
  }
  const int choice = mob.random.range(0, static_cast<int>(def.replace_what.size()) - 1);
  const NodeReplacement& entry = def.replace_what[choice];
  const NodePos place = round_to_node(pos.raised(entry.offset));
  // `replaceable` runs parallel to `replace_what`, so one index serves both.
  if (!mob.mob_type.replaceable[choice]->contains(mob.map.get(place))) return;
  if (!def.on_replace || def.on_replace(mob, place, entry)) mob.map.set(place, entry.with);
}

}  // namespace loam
