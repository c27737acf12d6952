#pragma once

#include <variant>
#include <vector>

#include "engine/core/box.h"

namespace loam {

/// A piece of a node, measured in sixteenths from its centre.
constexpr Aabb box_in_sixteenths(Vec3 min, Vec3 max) { return {min / 16, max / 16}; }

/// Turned with the node's facing.
struct FixedBoxes {
  std::vector<Aabb> boxes;
};

/// One box for each way of hanging. `side` lies against the wall at -x and is turned to the node's wall.
struct WallMountedBoxes {
  Aabb top{{-0.5, 7 / 16.0, -0.5}, {0.5, 0.5, 0.5}};
  Aabb bottom{{-0.5, -0.5, -0.5}, {0.5, -7 / 16.0, 0.5}};
  Aabb side{{-0.5, -0.5, -0.5}, {-7 / 16.0, 0.5, 0.5}};
};

/// A post, and an arm towards each neighbour that matches the type's `connects_to`.
struct ConnectedBoxes {
  std::vector<Aabb> fixed;
  std::vector<Aabb> front;  // -z
  std::vector<Aabb> left;   // -x
  std::vector<Aabb> back;   // +z
  std::vector<Aabb> right;  // +x
};

struct WholeNode {};

using NodeShape = std::variant<WholeNode, FixedBoxes, WallMountedBoxes, ConnectedBoxes>;

/// The sides, before the node is turned, on which connected neighbours may join it.
struct ConnectSides {
  bool front = true, left = true, back = true, right = true;
};

}  // namespace loam
