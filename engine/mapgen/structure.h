// Structure templates: trees and buildings, written as text that a person can edit.
//
//     // A stump with a few shoots.
//     legend
//     T default:tree force
//     l default:leaves chance=0.5
//     c default:chest param2=2
//
//     layer times=2
//     ...
//     .Tc
//
//     layer
//     .l.
//     lll
//
// Layers go from the bottom up. In a layer x grows to the right and z from row to row. A "." leaves the map
// as it is; to clear a cell, give "air" a symbol. A cell marked `force` replaces whatever is there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/map/map.h"

namespace loam {

/// About the vertical axis. A quarter turn takes what faced +z to face +x.
enum class Rotation { none, quarter, half, three_quarters, random };

/// From 0 to 3.
int quarter_turns(Rotation rotation, Random& random);

/// One node of a structure that is ready to be placed.
struct StructureCell {
  NodePos offset;
  Node node;
  float chance = 1;
  bool force = false;
};

class Structure {
 public:
  /// Throws `Error` with the name and the line when the text does not parse.
  static Structure parse(std::string_view name, std::string_view text);

  NodePos size() const { return size_; }
  /// The node names of the legend.
  std::vector<std::string> node_names() const;
  /// A copy in which every occurrence of `from` in a node name has become `to`.
  Structure with_replaced(std::string_view from, std::string_view to) const;
  /// Turned about the cell `pivot`, from which the offsets count. Nodes that have a facing turn too.
  std::vector<StructureCell> cells(const ItemTypes& types, int quarters, NodePos pivot = {}) const;

 private:
  class Parser;

  struct Symbol {
    char letter;
    std::string node;
    int param2 = 0;
    float chance = 1;
    bool force = false;
  };

  const Symbol* find_symbol(char letter) const;

  std::vector<Symbol> legend_;
  NodePos size_;
  /// x fastest, y slowest.
  std::string letters_;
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
