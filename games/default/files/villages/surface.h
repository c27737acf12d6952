#pragma once

#include <optional>
#include <string>

#include "engine/map/map.h"

namespace loam {

/// Ground that a building or a path may lie on.
struct VillageSurface {
  NodePos pos;
  std::string material;
};

/// Searches the column downwards from the air, or upwards from anything else, as far as it is loaded.
std::optional<VillageSurface> find_surface(const Map& map, NodePos start);

inline double level_distance(NodePos a, NodePos b) {
  return Vec3{1.0 * a.x - b.x, 0, 1.0 * a.z - b.z}.length();
}

}  // namespace loam
