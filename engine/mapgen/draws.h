// The random draws that the generator's stages share.
#pragma once

#include "engine/core/box.h"
#include "engine/core/random.h"

namespace loam {

/// One of the two whole numbers around `mean`, so that many draws come to that mean.
inline int draw_count(double mean, Random& random) {
  return mean > 0 ? static_cast<int>(mean + random.real()) : 0;
}

inline NodePos draw_position(const Box& box, Random& random) {
  return {random.range(box.min.x, box.max.x), random.range(box.min.y, box.max.y),
          random.range(box.min.z, box.max.z)};
}

}  // namespace loam
