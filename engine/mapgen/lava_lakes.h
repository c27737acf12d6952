#pragma once

#include "engine/core/random.h"
#include "engine/mapgen/land.h"

namespace loam {

/// Deep chambers, half full of lava. Each lies in a bowl of rock, so none runs out into the caves it meets.
void place_lava_lakes(VoxelArea& area, const Land& land, Node lava, Random& random);

}  // namespace loam
