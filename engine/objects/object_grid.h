#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/objects/object.h"

namespace loam {

/// The objects, filed by map block. The blocks hang in columns, because objects spread far more across the
/// land than up and down: a wide search looks up a square of columns and not a cube of blocks. Every list
/// comes in the order of the ids.
class ObjectGrid {
 public:
  /// Files the object under its `block`.
  void insert(Object& object);
  void erase(Object& object);

  std::vector<ObjectRef> within(Vec3 centre, double radius) const;
  std::vector<ObjectRef> inside(const Aabb& box) const;
  std::vector<ObjectRef> in_block(BlockPos block) const;
  /// In the block and the 26 around it.
  int count_around(BlockPos block) const;

 private:
  struct Layer {
    int y = 0;
    std::vector<Object*> objects;
  };
  using Column = std::vector<Layer>;

  template <typename Visit>
  void for_each_layer(BlockPos min, BlockPos max, Visit visit) const;
  template <typename Test>
  std::vector<ObjectRef> select(const Aabb& bounds, Test wanted) const;

  std::unordered_map<std::uint64_t, Column> columns_;
};

}  // namespace loam
