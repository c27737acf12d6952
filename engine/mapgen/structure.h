// Structure templates: trees and buildings, written as text that a person can edit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/map/map.h"

namespace loam {

/// About the vertical axis.
enum class Rotation { none, quarter, half, three_quarters, random };

class Structure {
 public:
  /// Throws `Error` with the name and the line when the text does not parse.
  static Structure parse(std::string_view name, std::string_view text);

  NodePos size() const;
  /// The node names of the legend.
  std::vector<std::string> node_names() const;
  /// A copy in which every occurrence of `from` in a node name has become `to`.
  Structure with_replaced(std::string_view from, std::string_view to) const;
};

struct StructurePlacement {
  /// Where the lowest corner of the turned structure goes.
  NodePos corner;
  Rotation rotation = Rotation::none;
  /// Without it only air is replaced, except by the cells that the template itself forces.
  bool force = false;
};

/// Runs no construct or destruct handlers.
void place_structure(Map& map, Random& random, const Structure& structure,
                     const StructurePlacement& placement);

}  // namespace loam
