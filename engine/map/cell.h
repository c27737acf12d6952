// Walking from node to node without looking up a block at every move.
#pragma once

#include <array>

#include "engine/map/block.h"

namespace loam {

/// An index into `six_directions`.
enum BlockSide : int { side_east, side_west, side_up, side_down, side_north, side_south };

inline constexpr std::array all_sides = {side_east, side_west, side_up, side_down, side_north, side_south};
inline constexpr std::array level_sides = {side_east, side_west, side_north, side_south};

constexpr BlockSide opposite(BlockSide side) { return static_cast<BlockSide>(side ^ 1); }
constexpr BlockPos block_beside(BlockPos pos, BlockSide side) {
  return as_block(as_numbers(pos) + six_directions[side]);
}

/// How far apart the indices of neighbours along the side's axis are.
constexpr int cell_stride(BlockSide side) {
  return side <= side_west ? 1 : side <= side_down ? block_area : block_size;
}
constexpr bool faces_forward(BlockSide side) { return side % 2 == 0; }
constexpr bool lies_on_face(int index, BlockSide side) {
  const int axis_bits = 15 * cell_stride(side);
  return (index & axis_bits) == (faces_forward(side) ? axis_bits : 0);
}
/// For a cell on a face: the cell that it touches in the next block.
constexpr int index_across(int index, BlockSide side) { return index ^ 15 * cell_stride(side); }
/// The index of a face's `n`th cell.
constexpr int face_cell(BlockSide side, int n) {
  const int stride = cell_stride(side);
  const int below_axis = n & (stride - 1);
  return (n - below_axis) * block_size + (faces_forward(side) ? 15 * stride : 0) + below_axis;
}

/// A node of a loaded block, or none. Not to be kept across a handler, which may delete the block.
struct MapCell {
  Block* block = nullptr;
  int index = 0;

  explicit operator bool() const { return block != nullptr; }
  Node node() const { return block ? (*block)[index] : Node{ContentId::ignore}; }
  NodePos pos() const { return block->pos_of(index); }
};

}  // namespace loam
