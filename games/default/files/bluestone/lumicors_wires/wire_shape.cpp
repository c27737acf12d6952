/*
 * Encodes how a wire connects as binary digits, one per side for an arm and one per side for a
 * climb to a wire one node higher. Offsets passed to connect set the digits, and the name, the
 * circuit rules and the boxes are all derived from them, so equal digits mean the same node type.
 */
#include "games/default/files/bluestone/lumicors_wires/wire_shape.h"

namespace loam {
namespace {

struct Side {
  NodePos offset;
  Aabb arm, climb;
};

/// Just under the top of the wire that lies one node higher.
constexpr double climb_top = 0.4999 * 16 + 1;

// The order goes round the wire; boxes relies on it when it takes the next entry as the side at a
// right angle.
constexpr Side sides[] = {
    {{1, 0, 0},
     box_in_sixteenths({1, -8, -1}, {8, -7, 1}),
     box_in_sixteenths({7, -7, -1}, {8, climb_top, 1})},
    {{0, 0, 1},
     box_in_sixteenths({-1, -8, 1}, {1, -7, 8}),
     box_in_sixteenths({-1, -7, 7}, {1, climb_top, 8})},
    {{-1, 0, 0},
     box_in_sixteenths({-8, -8, -1}, {-1, -7, 1}),
     box_in_sixteenths({-8, -7, -1}, {-7, climb_top, 1})},
    {{0, 0, -1},
     box_in_sixteenths({-1, -8, -8}, {1, -7, -1}),
     box_in_sixteenths({-1, -7, -8}, {1, climb_top, -7})},
};

constexpr Aabb centre = box_in_sixteenths({-1, -8, -1}, {1, -7, 1});
constexpr Aabb corner_bump = box_in_sixteenths({-2, -8, -2}, {2, -6.5, 2});
constexpr Aabb lone_strip = box_in_sixteenths({-8, -8, -1}, {8, -7, 1});

}  // namespace

std::vector<WireShape> WireShape::all() {
  std::vector<WireShape> shapes;
  for (WireShape shape; shape.digits_ < 1u << 2 * side_count; ++shape.digits_) {
    // A climb needs an arm on its side. That leaves three choices for each of four sides, or 3 * 3
    // * 3 * 3 = 81 shapes out of 256.
    const unsigned climbs_without_arm = (shape.digits_ >> side_count) & ~shape.digits_;
    if (climbs_without_arm == 0) shapes.push_back(shape);
  }
  return shapes;
}

void WireShape::connect(NodePos offset) {
  // Height is ignored in the match: {1, 1, 0} sets arm and climb of side 0, giving wire_10001000,
  // and {1, -1, 0} just the arm. Straight up or down matches no side.
  for (int side = 0; side < side_count; ++side) {
    if (sides[side].offset != NodePos{offset.x, 0, offset.z}) continue;
    digits_ |= 1u << side;
    if (offset.y == 1) digits_ |= 1u << (side_count + side);
  }
}

std::string WireShape::basename() const {
  std::string name = "lumicors:wire_";
  for (int digit = 0; digit < 2 * side_count; ++digit) name += (digits_ >> digit & 1) ? '1' : '0';
  return name;
}

CircuitRules WireShape::rules() const {
  CircuitRules::List rules;
  for (int height : {0, -1, 1}) {
    for (int side = 0; side < side_count; ++side) {
      if (height == 1 ? climbs(side) : has_arm(side)) rules.push_back(sides[side].offset.above(height));
    }
  }
  return CircuitRules(std::move(rules));
}

FixedBoxes WireShape::boxes() const {
  if (is_unconnected()) return {{lone_strip}};
  std::vector<Aabb> boxes{centre};
  // Two arms at a right angle set this. The remainder pairs the last side with the first; a
  // straight line has no such pair and gets no bump.
  bool turns = false;
  for (int side = 0; side < side_count; ++side) {
    if (has_arm(side)) boxes.push_back(sides[side].arm);
    if (climbs(side)) boxes.push_back(sides[side].climb);
    turns = turns || (has_arm(side) && has_arm((side + 1) % side_count));
  }
  if (turns) boxes.push_back(corner_bump);
  return {std::move(boxes)};
}

}  // namespace loam
