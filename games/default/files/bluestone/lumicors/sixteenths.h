#pragma once

#include "engine/core/box.h"

namespace loam {

/// A piece of a device, measured in sixteenths of a node from its centre.
constexpr Aabb box_in_sixteenths(Vec3 min, Vec3 max) { return {min / 16, max / 16}; }

}  // namespace loam
