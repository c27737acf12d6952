#pragma once

#include <vector>

#include "engine/map/voxel_area.h"
#include "engine/mapgen/biomes.h"

namespace loam {

/// The columns of a chunk and of a margin around it. They tell what lies at any height, so a chunk can know
/// the ground that its neighbours' trees stand on.
class Land {
 public:
  Land(const ReliefMap& relief, const Biomes& biomes);

  /// The height does not matter.
  const LandColumn& column(NodePos pos) const {
    return columns_[(pos.z - box_.min.z) * box_.size().x + pos.x - box_.min.x];
  }
  /// Whether all of the box has that many layers of ground over it.
  bool buries(const Box& box, int cover) const;

  void fill(VoxelArea& area) const;
  /// Lays each biome's dust on the ground, the ice and the trees.
  void sprinkle_dust(VoxelArea& area, const ItemTypes& types) const;

 private:
  Box box_;
  std::vector<LandColumn> columns_;
};

/// Calls `visit` with the lowest position of each of the box's columns, x fastest.
void for_each_column(const Box& box, const auto& visit) {
  for (int z = box.min.z; z <= box.max.z; ++z) {
    for (int x = box.min.x; x <= box.max.x; ++x) visit(NodePos{x, box.min.y, z});
  }
}

}  // namespace loam
