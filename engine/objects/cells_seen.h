#pragma once

#include <cstdint>

#include "engine/core/box.h"

namespace loam {

/// What a body's last look at the land found, kept where nothing in its cells collided but whole cubes: a
/// body that stays among the same cells of a land that has not changed since gets the same boxes unread.
struct CellsSeen {
  Box cells;
  /// The land's and the types' revisions when it looked; 0 while nothing is kept.
  std::uint64_t land_revision = 0;
  std::uint32_t types_revision = 0;
  /// A bit for each cell that is a whole cube, the first cell of the walk in the lowest bit.
  std::uint64_t cubes = 0;
};

}  // namespace loam
