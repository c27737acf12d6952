#pragma once

#include "engine/map/map.h"

namespace loam {

/// The cell nearest to `wish` in which a player can stand unharmed, going by the real nodes, which it loads
/// or generates. Where there is no ground at all, the first cell from `wish` upwards that has room.
NodePos find_spawn_place(Map& map, NodePos wish);

}  // namespace loam
