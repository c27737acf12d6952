/*
 * Turns a player's request away with a reason, or lets it through. check_target() sends nodes and
 * objects down separate paths that meet in check_distance(), which measures from the eye to the
 * nearest point of a box. The first failing test decides the answer, so later tests can rely on
 * the earlier ones.
 */
#include "engine/server/player_checks.h"

#include <algorithm>

namespace loam {
namespace {

Outcome check_distance(Engine& engine, Player player, const Aabb& target, std::string_view target_name) {
  constexpr double tolerance = 1e-9;
  const Vec3 eye = player.eye_pos();
  // Each axis is clamped by itself: for an eye at x = 5 and a box from 1 to 2, min(5, 2) = 2 and
  // max(1, 2) = 2. With the eye inside the box the distance is 0.
  const Vec3 nearest{std::max(target.min.x, std::min(eye.x, target.max.x)),
                     std::max(target.min.y, std::min(eye.y, target.max.y)),
                     std::max(target.min.z, std::min(eye.z, target.max.z))};
  const double away = distance(eye, nearest), reach = player.reach();
  if (away <= reach + tolerance) return Outcome::done();

  // Of the refusals here, only this one is reported to the game as a cheat.
  engine.game().on_cheat(player, "interacted_too_far");
  return Outcome::refused(
      cat(target_name, " is ", fixed_text(away, 1), " nodes away; your reach is ", reach));
}

Outcome check_node(Engine& engine, Player player, const PointedThing& pointed) {
  // Past this test `under` is known to be on the map and loaded.
  if (Outcome reached = check_node_in_reach(engine, player, pointed.under); !reached) return reached;
  const auto leads_above = [&](NodePos face) { return pointed.under + face == pointed.above; };
  if (std::none_of(six_directions.begin(), six_directions.end(), leads_above)) {
    return Outcome::refused(cat(pointed.above, " lies at no face of ", pointed.under));
  }

  const Node node = engine.map.get(pointed.under);
  const NodeDef& def = engine.types.def(node);
  // A liquid that is not pointable in itself becomes so through the wielded type.
  const bool pointable = def.pointable || (def.is_liquid() && wielded_type(engine, player).liquids_pointable);
  if (pointable && !node.is_air()) return Outcome::done();
  return Outcome::refused(
      cat("there is only ", def.name, " at ", pointed.under, ", which you cannot point at"));
}

Outcome check_object(Engine& engine, Player player, ObjectRef object) {
  if (!object) return Outcome::refused("there is no such object");
  if (object == player) return Outcome::refused("you cannot point at yourself");
  const std::string name = cat('#', object.id());
  const ObjectProperties& properties = object.properties();
  if (!properties.pointable) return Outcome::refused(cat(name, " cannot be pointed at"));
  // A selection box, where there is one, counts instead of the collision box.
  const Aabb body = properties.selection_box.value_or(properties.collision_box).moved(object.pos());
  return check_distance(engine, player, body, name);
}

}  // namespace

const ItemDef& wielded_type(const Engine& engine, Player player) {
  const ItemStack stack = player.wielded_item();
  // An empty hand has a lookup of its own; when that finds no type, the stack's own definition
  // answers, so there is a type to return either way.
  const ItemDef* hand = stack.empty() ? engine.types.find("") : nullptr;
  return hand ? *hand : stack.def();
}

Outcome check_can_interact(const Engine& engine, Player player) {
  if (player.hp() <= 0) return Outcome::refused("you are dead; respawn first");
  if (!engine.accounts.has_privilege(player.name(), "interact")) {
    return Outcome::refused("you lack the privilege \"interact\"");
  }
  return Outcome::done();
}

Outcome check_node_in_reach(Engine& engine, Player player, NodePos pos) {
  if (!is_valid_pos(pos)) return Outcome::refused(cat(pos, " is off the map"));
  const Aabb cell = Aabb::cube(0.5).moved(pos.centre());
  // Distance comes before loading, so a request from too far away is reported even when the node
  // is not loaded.
  if (Outcome reached = check_distance(engine, player, cell, to_string(pos)); !reached) return reached;
  return engine.map.is_loaded(pos) ? Outcome::done() : Outcome::refused(cat(pos, " is not loaded"));
}

Outcome check_target(Engine& engine, Player player, const PointedThing& pointed) {
  if (pointed.is_node()) return check_node(engine, player, pointed);
  if (pointed.is_object()) return check_object(engine, player, pointed.object);
  return Outcome::done();
}

}  // namespace loam
