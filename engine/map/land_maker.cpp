/*
 * Fills gaps in the map with generated land. load_or_generate() has the generator make the whole
 * chunk around a missing block, cut_out() takes the blocks that do not exist yet, and the light is
 * worked out before on_generated hears of them. `chunk_` is reused from call to call.
 */
#include "engine/map/land_maker.h"

namespace loam {
namespace {

/// Gives the game time to build on a new chunk.
constexpr int seconds_new_land_is_kept = 8;

}  // namespace

bool LandMaker::is_missing(BlockPos pos) {
  // load() also gives null for a damaged block, which must not be taken for missing, or new land
  // would replace it.
  return all_blocks.contains(as_numbers(pos)) && !store_.load(pos) && !store_.is_damaged(pos);
}

Block* LandMaker::load_or_generate(BlockPos pos) {
  if (is_missing(pos)) generate(chunk_around(pos.origin()));
  return store_.find(pos);
}

void LandMaker::generate(const Box& box) {
  chunk_.report = {.box = box};
  // Left set, it would make cut_out() fill this chunk with the last one's node.
  chunk_.uniform.reset();
  generator_.generate(chunk_);

  light_.settle();
  std::vector<Block*> made;
  for (const NodePos numbers : blocks_touching(box)) {
    const BlockPos pos = as_block(numbers);
    if (is_missing(pos)) {
      Block& block = store_.add_new(cut_out(pos));
      // Blocks lower in the chunk have one of its blocks above them, so only the top layer, or the
      // top of the map, needs a guess at the sky.
      if (Box::of(pos).max.y == box.max.y || pos.y == all_blocks.max.y) block.set_sky(sunlit_columns(pos));
      made.push_back(&block);
    }
    if (Block* block = store_.find(pos)) store_.keep(*block, seconds_new_land_is_kept);
  }
  // Puts upper blocks before lower ones, as light_new_blocks() needs.
  std::reverse(made.begin(), made.end());
  light_.light_new_blocks(made);

  // Whoever hears of it may have another chunk generated.
  const ChunkReport report = std::move(chunk_.report);
  on_generated(report, made);
}

std::unique_ptr<Block> LandMaker::cut_out(BlockPos pos) const {
  if (chunk_.uniform)
    return std::make_unique<Block>(pos, Node{chunk_.uniform->id, 0, chunk_.uniform->param2});
  Block::Cells cells;
  const VoxelArea& area = chunk_.nodes;
  const Node* origin = &area.nodes()[area.index(pos.origin())];
  for (int row = 0; row < block_volume; row += block_size) {
    const NodePos offset = cell_offset(row);
    std::copy_n(origin + offset.y * area.y_stride() + offset.z * area.z_stride(), block_size, &cells[row]);
  }
  return std::make_unique<Block>(pos, cells);
}

BlockColumns LandMaker::sunlit_columns(BlockPos pos) const {
  BlockColumns columns;
  if (chunk_.sunlit.empty()) return columns;
  const NodePos corner = pos.origin() - chunk_.report.box.min;
  for (int column = 0; column < block_area; ++column) {
    const NodePos offset = corner + cell_offset(column);
    // A column at x 17, z 33 within the chunk is entry 33 * 80 + 17 = 2657.
    columns[column] = chunk_.sunlit[offset.z * chunk_size + offset.x];
  }
  return columns;
}

}  // namespace loam
