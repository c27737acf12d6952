#pragma once

#include <cassert>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/box.h"
#include "engine/items/node.h"

namespace loam {

/// A box of nodes in one flat array, x fastest and z slowest: for work on many nodes at once.
class VoxelArea {
 public:
  VoxelArea() = default;
  explicit VoxelArea(const Box& box, Node filler = {ContentId::ignore})
      : box_(box), nodes_(static_cast<std::size_t>(box.volume()), filler) {}

  const Box& box() const { return box_; }
  std::ptrdiff_t y_stride() const { return box_.size().x; }
  std::ptrdiff_t z_stride() const { return y_stride() * box_.size().y; }
  std::size_t index(NodePos pos) const {
    assert(box_.contains(pos) && "a position outside the area would name another one's node");
    const NodePos offset = pos - box_.min;
    return offset.z * z_stride() + offset.y * y_stride() + offset.x;
  }

  /// The position must lie in the box.
  Node& operator[](NodePos pos) { return nodes_[index(pos)]; }
  Node operator[](NodePos pos) const { return nodes_[index(pos)]; }
  std::span<Node> nodes() { return nodes_; }
  std::span<const Node> nodes() const { return nodes_; }

 private:
  Box box_{{0, 0, 0}, {-1, -1, -1}};
  std::vector<Node> nodes_;
};

}  // namespace loam
