#pragma once

#include "engine/core/random.h"
#include "engine/items/item_types.h"
#include "engine/map/voxel_area.h"
#include "engine/mapgen/definitions.h"

namespace loam {

/// An `OreDef` with its nodes looked up.
class OreRule {
 public:
  OreRule(const OreDef& def, const ItemTypes& types, std::uint64_t world_seed);

  void place(VoxelArea& area, Random& random) const;

 private:
  /// Both change only what lies within `bounds`.
  void scatter(const Box& cluster, const Box& bounds, VoxelArea& area, Random& random) const;
  void shape_blob(const Box& cluster, const Box& bounds, VoxelArea& area) const;

  OreDef def_;
  Node ore_;
  const NodeSet* hosts_;
  Noise noise_;
};

}  // namespace loam
