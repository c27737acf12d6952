#pragma once

#include <optional>

#include "engine/map/map.h"

namespace loam {

/// The first node on the line that blocks it; nothing when the line is clear.
/// Walkable nodes block it, and so does what is not loaded.
std::optional<NodePos> first_blocking_node(const Map& map, Vec3 from, Vec3 to);

inline bool line_of_sight(const Map& map, Vec3 from, Vec3 to) { return !first_blocking_node(map, from, to); }

}  // namespace loam
