#pragma once

#include "builtin/game/services.h"

namespace loam {

/// The `param2` of leaves that somebody put there. Only those with 0 decay.
inline constexpr int placed_leaf_marker = 1;

/// The `after_place_node` of leaves: marks them as placed, unless the placer sneaks.
bool after_place_leaves(Map& map, const Placement& placed);

}  // namespace loam
