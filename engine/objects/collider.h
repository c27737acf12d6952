#pragma once

#include <vector>

#include "engine/objects/node_boxes.h"

namespace loam {

struct Body {
  Vec3 pos;
  /// Relative to `pos`.
  Aabb box;
  double step_height = 0;
  const NodeSet* barriers = nullptr;
  /// Where the body keeps what its moves find of the land, for the next.
  CellsSeen* seen = nullptr;
};

/// Where a move ended, and on which axes it was cut short.
struct Slide {
  Vec3 pos;
  bool stopped_x = false, stopped_y = false, stopped_z = false;

  /// With 0 on the axes that were stopped.
  Vec3 remainder_of(Vec3 v) const { return {stopped_x ? 0 : v.x, stopped_y ? 0 : v.y, stopped_z ? 0 : v.z}; }
};

/// Moves boxes through the land.
class Collider {
 public:
  Collider(const ItemTypes& types, const Map& map) : land_(types, map) {}

  /// The body slides along what it meets and, from the ground, steps onto what is low enough. One that starts
  /// inside something is first set beside it, if there is room close by.
  Slide move(Body body, Vec3 offset);
  bool is_free(const Aabb& box);

 private:
  bool rests_on_cube(const Body& body) const;
  Slide move_a_little(Body body, Vec3 offset);
  Slide slide(const Body& body, Vec3 offset) const;
  Slide step_up(const Body& body, Vec3 offset);
  bool would_stand_on_barrier(const Body& body, Vec3 pos) const;
  Vec3 way_out(const Aabb& box);
  bool hits_obstacle(const Aabb& box) const;

  NodeBoxes land_;
  /// Those around the move at hand.
  std::vector<Aabb> obstacles_;
};

}  // namespace loam
