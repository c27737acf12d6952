/*
 * Provides whole-number boxes for sets of nodes and real-valued boxes for bodies in space. A `Box`
 * can be walked node by node with a range-based for loop, and it is empty as soon as one minimum
 * exceeds its maximum.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/vector.h"

namespace loam {

/// A box of nodes, corners included. Walking it visits x outermost and z innermost, each ascending.
struct Box {
  NodePos min, max;

  static constexpr Box around(NodePos centre, int reach) { return around(centre, {reach, reach, reach}); }
  // Each side is 2 * reach + 1 nodes long, so a reach of 1 gives 27 nodes.
  static constexpr Box around(NodePos centre, NodePos reach) { return {centre - reach, centre + reach}; }
  /// From any two opposite corners.
  static constexpr Box between(NodePos a, NodePos b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
            {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}};
  }
  static constexpr Box of(BlockPos block) {
    return {block.origin(), block.origin() + NodePos{block_size - 1, block_size - 1, block_size - 1}};
  }

  friend constexpr bool operator==(const Box&, const Box&) = default;
  constexpr bool empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
  constexpr NodePos size() const { return max - min + NodePos{1, 1, 1}; }
  // The check for emptiness is needed because two negative sides would multiply to a positive
  // volume. Widening the first factor makes the whole product 64-bit: 2000 nodes each way give
  // 8,000,000,000.
  constexpr std::int64_t volume() const { return empty() ? 0 : std::int64_t{size().x} * size().y * size().z; }
  constexpr bool contains(NodePos p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
  constexpr Box moved(NodePos offset) const { return {min + offset, max + offset}; }
  // Boxes that lie apart give an empty one: 0 to 3 with 5 to 8 gives 5 to 3.
  constexpr Box intersection(const Box& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y), std::max(min.z, other.min.z)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y), std::min(max.z, other.max.z)}};
  }

  // Points to its box, which must outlive it.
  class Iterator {
   public:
    constexpr Iterator(const Box& box, NodePos pos) : box_(&box), pos_(pos) {}
    constexpr NodePos operator*() const { return pos_; }
    constexpr bool operator==(const Iterator& other) const { return pos_ == other.pos_; }
    constexpr Iterator& operator++() {
      // Counts like an odometer, z fastest. x is never reset, so from the last node {1, 0, 1} of a
      // box that starts at {0, 0, 0} it moves to {2, 0, 0}, which is `end()`.
      if (++pos_.z <= box_->max.z) return *this;
      pos_.z = box_->min.z;
      if (++pos_.y <= box_->max.y) return *this;
      pos_.y = box_->min.y;
      ++pos_.x;
      return *this;
    }

   private:
    const Box* box_;
    NodePos pos_;
  };
  constexpr Iterator begin() const { return {*this, min}; }
  // An empty box ends where it begins; otherwise a loop would still visit `min`.
  constexpr Iterator end() const { return {*this, empty() ? min : NodePos{max.x + 1, min.y, min.z}}; }
};

/// A box in space: the body of an object or a piece of a node, relative to its position.
struct Aabb {
  Vec3 min, max;

  static constexpr Aabb cube(double half) { return {{-half, -half, -half}, {half, half, half}}; }

  friend constexpr bool operator==(const Aabb&, const Aabb&) = default;
  constexpr Aabb moved(Vec3 offset) const { return {min + offset, max + offset}; }
  constexpr Aabb scaled(double factor) const { return {min * factor, max * factor}; }
  /// Touching counts.
  constexpr bool touches(const Aabb& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
           min.z <= other.max.z && max.z >= other.min.z;
  }
};

}  // namespace loam
