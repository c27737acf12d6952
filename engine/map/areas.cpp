// The map's work on whole boxes of nodes.
#include "engine/map/map_parts.h"

namespace loam {
namespace {

/// While light is repaired, the blocks that were loaded for it are let go after every so many.
constexpr int blocks_repaired_at_a_time = 1024;

Box blocks_on_map(const Box& box) { return blocks_touching(box.intersection(whole_map)); }

}  // namespace

// Pending light work is settled first, as each copied node carries its light. Cells off the map or
// in a block that cannot be loaded keep what the new area gave them.
VoxelArea Map::read_area(const Box& box) {
  parts_->light.settle();
  VoxelArea area(box);
  for (const NodePos numbers : blocks_on_map(box)) {
    const Block* block = parts_->load_for_use(as_block(numbers));
    if (!block) continue;
    for (const NodePos pos : box.intersection(Box::of(block->pos))) area[pos] = (*block)[cell_index(pos)];
  }
  return area;
}

// Cells of the area that are ignore leave the map's node as it is; blocks that cannot be loaded
// are skipped.
void Map::write_area(const VoxelArea& area) {
  const Box box = area.box().intersection(whole_map);
  for (const NodePos numbers : blocks_touching(box)) {
    Block* block = parts_->load_for_use(as_block(numbers));
    if (!block) continue;
    for (const NodePos pos : box.intersection(Box::of(block->pos))) {
      if (!area[pos].is_ignore()) parts_->write({block, cell_index(pos)}, area[pos]);
    }
  }
}

void Map::emerge_now(const Box& box) {
  for (const NodePos numbers : blocks_on_map(box)) {
    if (parts_->land.load_or_generate(as_block(numbers))) parts_->load_for_use(as_block(numbers));
  }
}

void Map::emerge(const Box& box, std::function<void(BlockPos, std::int64_t)> progress) {
  parts_->emerge_queue.add(box, std::move(progress));
}

bool Map::delete_area(const Box& box) {
  const Box blocks = blocks_on_map(box);
  // The positions are listed before anything is erased, since every later step, even those after
  // the erasing, goes by this list.
  const std::vector<BlockPos> doomed = parts_->store.existing_among(blocks);
  for (const BlockPos pos : doomed) parts_->active_blocks.vacate(pos);
  for (const BlockPos pos : doomed) parts_->listener.block_deleted(pos);
  parts_->light.settle();
  for (const BlockPos pos : doomed) {
    parts_->store.erase(pos);
    parts_->activity.forget(pos);
  }
  // Only blocks outside the deleted box are told of the gap. If the deleted block lies below the
  // survivor, `side` points up and the survivor is told of its lower side.
  for (const BlockPos pos : doomed) {
    for (const BlockSide side : all_sides) {
      const BlockPos next = block_beside(pos, side);
      Block* survivor = blocks.contains(as_numbers(next)) ? nullptr : parts_->store.load(next);
      if (survivor) parts_->light.neighbour_deleted(*survivor, opposite(side));
    }
  }
  parts_->light.settle();
  return true;
}

// A block that fails to load does not stop the work on the rest; it only turns the result false.
bool Map::fix_light(const Box& box) {
  parts_->light.settle();
  const std::vector<BlockPos> blocks = parts_->store.existing_among(blocks_on_map(box));
  bool all_loaded = true;
  int done = 0;
  for (auto pos = blocks.rbegin(); pos != blocks.rend(); ++pos) {
    if (Block* block = parts_->store.load(*pos)) {
      parts_->light.repair(*block);
    } else {
      all_loaded = false;
    }
    // Failed loads count too. The unloading comes once `block` is out of use, after the 1024th,
    // the 2048th and so on.
    if (++done % blocks_repaired_at_a_time == 0) parts_->store.unload_idle();
  }
  return all_loaded;
}

}  // namespace loam
