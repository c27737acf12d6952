/*
 * Turns a parsed template into cells and writes them to the map. `place_structure` settles the
 * rotation, finds where the turned box lies, reads that part of the map, changes it cell by cell
 * and writes it back in one go. `Structure::cells` resolves the legend's names to nodes once, then
 * walks the letters, turning each offset and each node's facing by the same number of quarters.
 */
#include "engine/mapgen/structure.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/items/facing.h"

namespace loam {
namespace {

NodePos turned(NodePos offset, int quarters) {
  // One quarter takes (2, 0, 1) to (1, 0, -2), so turned offsets can be negative.
  for (; quarters > 0; --quarters) offset = {offset.z, offset.y, -offset.x};
  return offset;
}

int turned_facedir(int facing, int quarters) {
  constexpr int facings = 24;
  const auto axis = [](NodePos dir, int of) { return round_to_node(turn_by_facedir(dir.centre(), of)); };
  const auto agrees = [&](NodePos dir, int candidate) {
    return axis(dir, candidate) == turned(axis(dir, facing), quarters);
  };
  // Tries the facings until one sends up and forward where the old facing followed by the turn
  // would send them; two axes settle the third. A value of 24 or more skips the search and comes
  // back unchanged.
  for (int candidate = 0; facing < facings && candidate < facings; ++candidate) {
    if (agrees({0, 1, 0}, candidate) && agrees({0, 0, 1}, candidate)) return candidate;
  }
  return facing;
}

int turned_param2(int param2, ParamType2 type, int quarters) {
  // The low five bits hold the facing, and the rest are kept as they were.
  if (holds_facedir(type)) return (param2 & ~31) | turned_facedir(param2 & 31, quarters);
  if (holds_wallmounted(type)) {
    if (const auto dir = wallmounted_to_dir(param2 & 7)) {
      return (param2 & ~7) | dir_to_wallmounted(turned(*dir, quarters).centre());
    }
  }
  return param2;
}

}  // namespace

int quarter_turns(Rotation rotation, Random& random) {
  // Relies on the enum running from `none` at 0 to `three_quarters` at 3. A fixed rotation takes
  // no draw.
  return rotation == Rotation::random ? random.range(0, 3) : static_cast<int>(rotation);
}

std::vector<std::string> Structure::node_names() const {
  std::vector<std::string> names;
  for (const Symbol& symbol : legend_) names.push_back(symbol.node);
  return names;
}

Structure Structure::with_replaced(std::string_view from, std::string_view to) const {
  Structure copy = *this;
  for (Symbol& symbol : copy.legend_) symbol.node = replace_all(symbol.node, from, to);
  return copy;
}

std::vector<StructureCell> Structure::cells(const ItemTypes& types, int quarters, NodePos pivot) const {
  // In the order of the legend, so that a symbol's place there also finds its node.
  std::vector<Node> nodes;
  for (const Symbol& symbol : legend_) {
    const ContentId id = types.id(symbol.node);
    const int param2 = turned_param2(symbol.param2, types.def(id).paramtype2, quarters);
    nodes.push_back({.id = id, .param2 = static_cast<std::uint8_t>(param2)});
  }
  std::vector<StructureCell> cells;
  for (const NodePos pos : Box{{}, size_ - NodePos{1, 1, 1}}) {
    // Untouched cells have no symbol and are left out of the result.
    if (const Symbol* symbol = find_symbol(letters_[(pos.y * size_.z + pos.z) * size_.x + pos.x])) {
      const Node node = nodes[symbol - legend_.data()];
      cells.push_back({turned(pos - pivot, quarters), node, symbol->chance, symbol->force});
    }
  }
  return cells;
}

const Structure::Symbol* Structure::find_symbol(char letter) const {
  const auto found = std::find_if(legend_.begin(), legend_.end(),
                                  [letter](const Symbol& symbol) { return symbol.letter == letter; });
  return found == legend_.end() ? nullptr : &*found;
}

void place_structure(Map& map, Random& random, const Structure& structure,
                     const StructurePlacement& placement) {
  const int quarters = quarter_turns(placement.rotation, random);
  const Box extent = Box::between({}, turned(structure.size() - NodePos{1, 1, 1}, quarters));
  // Moves the turned box so that its lowest corner lands on the wanted one. A size of (3, 1, 2)
  // turned once spans z from -2 to 0, so the pivot lies 2 above the corner in z.
  const NodePos pivot = placement.corner - extent.min;
  VoxelArea area = map.read_area(extent.moved(pivot));
  for (const StructureCell& cell : structure.cells(map.types(), quarters)) {
    // A certain cell takes no draw, so changing a chance to or from 1 shifts the draws that
    // follow.
    if (cell.chance < 1 && random.real() >= cell.chance) continue;
    Node& node = area[pivot + cell.offset];
    if (node.is_air() || cell.force || placement.force) node = cell.node;
  }
  map.write_area(area);
}

}  // namespace loam
