/*
 * Sweeps a box around each player at a fixed interval, removing unregistered nodes and objects
 * that have no entity behind them, and clears unknown items from a player's main list on joining.
 * Each sweep first works out `end`, the offset at which it must stop, and hands it to both
 * cleaning methods, so that they cover the same stretch of the box.
 */
#include "games/default/files/cleaner/cleaner.h"

namespace loam {
namespace {

/// How far from a scan point an entity is caught.
constexpr double catch_radius = 0.5;

/// Of two that are equally near, the earlier.
NodePos nearest_in(const Box& box, Vec3 point) {
  const NodePos nearest = -round_to_node(-point);
  // A point outside the box is measured against the closest offset on its edge.
  return {std::clamp(nearest.x, box.min.x, box.max.x), std::clamp(nearest.y, box.min.y, box.max.y),
          std::clamp(nearest.z, box.min.z, box.max.z)};
}

}  // namespace

Cleaner::Cleaner(Builtin& builtin) : Services(builtin) {
  builtin.register_on_joinplayer([this](Player player) { clean_inventory(player); });
  schedule_pass();
}

void Cleaner::schedule_pass() {
  builtin.after(interval_, [this] {
    run_pass();
    // The next pass is booked only once this one is done, so passes never overlap.
    schedule_pass();
  });
}

void Cleaner::clean_inventory(Player player) const {
  const Inventory inventory = player.inventory();
  for (int slot = 0; slot < inventory.size("main"); ++slot) {
    const ItemStack stack = inventory.stack("main", slot);
    if (!stack.is_known() || stack.def().description == "Air") inventory.set_stack("main", slot, {});
  }
}

void Cleaner::run_pass() {
  for (const Player player : objects.players()) {
    const std::optional<NodePos> edge = first_offset_off_the_map(player.pos());
    // One past the last offset in walking order, so without an edge every offset counts as before
    // it.
    const NodePos end = edge.value_or(*offsets_.end());
    clean_nodes(player.pos(), end);
    clean_entities(player.pos(), end);
    if (edge) return;
  }
}

std::optional<NodePos> Cleaner::first_offset_off_the_map(Vec3 centre) const {
  const auto on_map = [&](NodePos offset) { return is_valid_pos(centre + offset.centre()); };
  // Two valid opposite corners are taken to vouch for all between them, which spares the walk in
  // the usual case.
  if (on_map(offsets_.min) && on_map(offsets_.max)) return {};
  for (const NodePos offset : offsets_) {
    if (!on_map(offset)) return offset;
  }
  return {};
}

void Cleaner::clean_nodes(Vec3 centre, NodePos end) {
  const NodePos origin = round_to_node(centre);
  for (const NodePos pos : map.find_unregistered(offsets_.moved(origin))) {
    if (pos - origin < end) map.remove(pos);
  }
}

void Cleaner::clean_entities(Vec3 centre, NodePos end) {
  // Widened so that an entity just beyond the outermost scan point is still looked at.
  const Vec3 reach = offsets_.max.centre() + Vec3{catch_radius, catch_radius, catch_radius};
  for (const ObjectRef object : objects.inside({centre - reach, centre + reach})) {
    if (object.is_player() || object.entity()) continue;
    const NodePos offset = nearest_in(offsets_, object.pos() - centre);
    // The reach is a ball, not a cube: an entity half a node off on all three axes is about 0.87
    // away and stays.
    if (offset < end && distance(object.pos(), centre + offset.centre()) <= catch_radius) object.remove();
  }
}

}  // namespace loam
