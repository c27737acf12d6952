#pragma once

#include <string>
#include <vector>

#include "engine/items/node_shape.h"
#include "games/default/files/bluestone/lumicors/circuit_rules.h"

namespace loam {

/// On which of the sides +x, +z, -x and -z a wire has an arm, and which arms climb the block beside it.
class WireShape {
 public:
  /// The 81 shapes, the unconnected one first.
  static std::vector<WireShape> all();

  /// Adds what it takes to reach a node beside the wire, level or one step up or down.
  void connect(NodePos offset);

  bool is_unconnected() const { return digits_ == 0; }
  /// "lumicors:wire_", four digits for the arms and four for the climbs.
  std::string basename() const;
  CircuitRules rules() const;
  FixedBoxes boxes() const;

 private:
  static constexpr int side_count = 4;

  bool has_arm(int side) const { return digits_ >> side & 1; }
  bool climbs(int side) const { return digits_ >> (side_count + side) & 1; }

  /// The first digit is the lowest bit.
  unsigned digits_ = 0;
};

}  // namespace loam
