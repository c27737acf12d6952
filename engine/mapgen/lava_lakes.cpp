/*
 * Digs rounded chambers deep in the ground and fills their lower half with lava. Centres and sizes
 * are drawn at random, overlapping ones are dropped, and a lake is dug only where enough ground
 * covers it.
 */
#include "engine/mapgen/lava_lakes.h"

#include <algorithm>

#include "engine/mapgen/draws.h"

namespace loam {
namespace {

constexpr int highest_lake = -40;
constexpr double nodes_per_lake = 120'000;
constexpr NodePos least_radii{3, 2, 3}, greatest_radii{8, 4, 8};
constexpr int lake_cover = 6;

void dig_lake(NodePos centre, NodePos radii, VoxelArea& area, const Land& land, Node lava) {
  const Box bounds = Box::around(centre, radii);
  if (!land.buries(bounds, lake_cover)) return;
  const auto inside = [&](NodePos pos) {
    const Vec3 offset = (pos - centre).centre();
    // Scales the offset so that the lake becomes a unit ball. The outermost layer of the bounds is
    // never inside, which leaves room there for the bowl.
    return Vec3{offset.x / radii.x, offset.y / radii.y, offset.z / radii.z}.length_squared() < 1;
  };
  for (const NodePos pos : bounds) {
    const auto leads_inside = [&](NodePos direction) { return inside(pos + direction); };
    if (inside(pos)) {
      area[pos] = pos.y <= centre.y ? lava : Node{};
    } else if (pos.y <= centre.y && std::any_of(six_directions.begin(), six_directions.end(), leads_inside)) {
      // Puts back the land's own node where a cave may have opened the side or floor, up to the
      // level of the lava.
      area[pos] = {land.column(pos).at(pos.y)};
    }
  }
}

}  // namespace

void place_lava_lakes(VoxelArea& area, const Land& land, Node lava, Random& random) {
  // Keeps even the largest lake within the area, so nothing is clipped.
  Box centres{area.box().min + greatest_radii, area.box().max - greatest_radii};
  centres.max.y = std::min(centres.max.y, highest_lake);
  std::vector<Box> lakes;
  // An area of 80 nodes a side, wholly below the limit, has 64 by 72 by 64 centres, which makes
  // 2.46 and so 2 or 3 tries.
  for (int left = draw_count(static_cast<double>(centres.volume()) / nodes_per_lake, random); left > 0;
       --left) {
    const NodePos centre = draw_position(centres, random);
    const NodePos radii = draw_position({least_radii, greatest_radii}, random);
    const Box bounds = Box::around(centre, radii);
    const auto overlaps = [&](const Box& other) { return !other.intersection(bounds).empty(); };
    if (std::any_of(lakes.begin(), lakes.end(), overlaps)) continue;
    lakes.push_back(bounds);
    dig_lake(centre, radii, area, land, lava);
  }
}

}  // namespace loam
