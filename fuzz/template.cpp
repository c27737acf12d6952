/*
 * Parses the input as a structure and compares its cells unturned and after a quarter turn. A
 * refusal must be an `Error` whose message starts with the given name and the line; nothing is
 * left to compare then.
 */
#include <algorithm>

#include "engine/core/error.h"
#include "engine/mapgen/structure.h"
#include "fuzz/sample_types.h"
#include "fuzz/target.h"

namespace loam {
namespace {

/// Repeated layers make a short text a large structure, which is slow to check and shows nothing new.
constexpr int largest_checked_volume = 4096;

void check_turns(const Structure& structure) {
  // The far corner is the last cell: a size of 3 by 2 by 3 gives the corners (0, 0, 0) and (2, 1,
  // 2).
  const Box extent{{}, structure.size() - NodePos{1, 1, 1}};
  must(!extent.empty(), "a structure has a size");
  if (extent.volume() > largest_checked_volume) return;

  const ItemTypes& types = sample_types();
  // The cells are matched by index below, so both turns must list them in the same order.
  const std::vector<StructureCell> cells = structure.cells(types, 0), turned = structure.cells(types, 1);
  must(cells.size() == turned.size(), "turning loses no cell");
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const NodePos offset = cells[i].offset;
    must(extent.contains(offset), "a cell lies inside its structure");
    must(cells[i].chance >= 0 && cells[i].chance <= 1, "a chance is from 0 to 1");
    // For example, the cell at (2, 1, 3) moves to (3, 1, -2).
    must(turned[i].offset == NodePos{offset.z, offset.y, -offset.x}, "a quarter turn takes +z to +x");
  }
}

}  // namespace

void fuzz(std::string_view input) {
  std::optional<Structure> structure;
  try {
    structure = Structure::parse("sample", input);
  } catch (const Error& error) {
    must(std::string_view(error.what()).starts_with("sample, line "), "an error says where", error.what());
  }
  if (structure) check_turns(*structure);
}

}  // namespace loam
