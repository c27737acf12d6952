#pragma once

#include <cstdint>

#include "engine/mapgen/land.h"
#include "engine/mapgen/noise.h"

namespace loam {

/// Winding tunnels, where two noises are both near 0, and caverns that grow with the depth.
class Caves {
 public:
  explicit Caves(std::uint64_t seed);

  /// The area's corners must lie on the lattice, as those of a chunk do.
  void carve(VoxelArea& area, const Land& land) const;
  /// What `carve` leaves at one position.
  ContentId carved(NodePos pos, const Land& land) const;

 private:
  struct Sample;
  class Cell;

  Sample sample(NodePos pos) const;
  /// The same, at that many lattice points upward from `foot`.
  std::vector<Sample> sample_column(NodePos foot, int points) const;

  Noise first_wall_, second_wall_, caverns_;
};

}  // namespace loam
