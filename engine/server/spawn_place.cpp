/*
 * Picks a spawn cell by searching ever larger boxes around the wished cell, beginning with that
 * cell alone, and takes the nearest safe one from the first box that has any. Each box is loaded
 * before it is judged.
 */
#include "engine/server/spawn_place.h"

#include <optional>

namespace loam {
namespace {

/// A step aside from a tree is better than a place on top of it, so the flat search comes first.
constexpr NodePos search_reaches[] = {{0, 0, 0}, {8, 3, 8}, {8, 30, 8}};

bool is_harmless_space(const Map& map, NodePos pos) {
  const NodeDef& def = map.def_at(pos);
  return map.get(pos).is_air() ||
         (map.is_loaded(pos) && !def.walkable && !def.is_liquid() && def.damage_per_second == 0);
}

bool has_room(const Map& map, NodePos pos) {
  return is_harmless_space(map, pos) && is_harmless_space(map, pos.above());
}

bool is_safe(const Map& map, NodePos pos) {
  const Node ground = map.get(pos.below());
  if (ground.is_air() || ground.is_ignore()) return false;
  const NodeDef& def = map.def_at(pos.below());
  return def.walkable && def.damage_per_second == 0 && has_room(map, pos);
}

std::optional<NodePos> nearest_safe(const Map& map, NodePos wish, NodePos reach) {
  const auto remoteness = [&](NodePos pos) { return (pos - wish).centre().length_squared(); };
  std::optional<NodePos> nearest;
  for (const NodePos pos : Box::around(wish, reach)) {
    // Distance is compared first, so nodes are read only for nearer cells; of equally near ones
    // the first visited stays.
    if ((!nearest || remoteness(pos) < remoteness(*nearest)) && is_safe(map, pos)) nearest = pos;
  }
  return nearest;
}

}  // namespace

NodePos find_spawn_place(Map& map, NodePos wish) {
  for (const NodePos reach : search_reaches) {
    // One more in height, since `is_safe` also reads the nodes under and over a cell: {8, 3, 8}
    // loads {8, 4, 8}.
    map.emerge_now(Box::around(wish, reach.above()));
    if (const auto place = nearest_safe(map, wish, reach)) return *place;
  }
  // The climb ends below the first cell that is not loaded, even if no room has turned up.
  NodePos pos = wish;
  while (map.is_loaded(pos.above()) && !has_room(map, pos)) pos = pos.above();
  return pos;
}

}  // namespace loam
