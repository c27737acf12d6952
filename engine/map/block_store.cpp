/*
 * Keeps loaded blocks linked to their neighbours, reads stored ones on demand and hands changed
 * ones to the save. A block enters through load() or add_new(), both by way of insert(), and its
 * first change since a save puts its key in `changed_`. Copies made ahead of the save wait in
 * `copied_`, write_changes() passes them to the transaction, and changes_saved() then resets the
 * lists. `erased_` hides rows that are still in the database until that save.
 */
#include "engine/map/block_store.h"

#include <cmath>

#include "engine/core/error.h"
#include "engine/map/block_codec.h"
#include "engine/storage/bytes.h"

namespace loam {
namespace {

constexpr int blocks_copied_per_step = 48;
/// Beyond this many blocks it is quicker to list the whole world than to ask for each.
constexpr int most_blocks_to_probe = 4096;

/// A block as the save found it, encoded on the database's thread.
class BlockRow : public RowMaker {
 public:
  BlockRow(const Block& block, const ItemTypes& types) : image_(block, types) {}

  std::string make() const override { return image_.encode(); }

 private:
  BlockImage image_;
};

template <typename T>
void sort_unique(std::vector<T>& list) {
  // std::unique drops adjacent duplicates only, so the sort has to come first.
  std::sort(list.begin(), list.end());
  list.erase(std::unique(list.begin(), list.end()), list.end());
}

}  // namespace

Block* BlockStore::load(BlockPos pos) {
  if (Block* block = find(pos)) return block;
  std::unique_ptr<Block> stored = read(pos);
  if (!stored) return nullptr;
  Block& block = insert(std::move(stored));
  // Called after insert(), so the handler finds the block in the index, with its neighbours
  // linked.
  if (on_load) on_load(block);
  return &block;
}

std::vector<BlockPos> BlockStore::existing_among(const Box& blocks) const {
  std::vector<BlockPos> found;
  if (blocks.volume() <= most_blocks_to_probe) {
    for (const NodePos numbers : blocks) {
      const BlockPos pos = as_block(numbers);
      if (find(pos) || is_damaged(pos) || database_.read(BlockTable::nodes, pos)) found.push_back(pos);
    }
  } else {
    found = database_.blocks(BlockTable::nodes);
    // A new block has no row before its first save, so the stored list alone would miss it.
    for (const std::uint64_t key : changed_) found.push_back(BlockPos::from_key(key));
    sort_unique(found);
  }
  // An erased block keeps its row until the next save, so both ways of searching have to filter it
  // out here.
  std::erase_if(found,
                [&](BlockPos pos) { return !blocks.contains(as_numbers(pos)) || erased_.contains(pos); });
  return found;
}

Block& BlockStore::add_new(std::unique_ptr<Block> fresh) {
  Block& block = insert(std::move(fresh));
  // Without this, existing_among() would go on leaving out a block that was erased and then made
  // again.
  erased_.erase(block.pos);
  mark_changed(block);
  // Uniform blocks are not queued here. They are in `changed_` all the same, so
  // copy_changed_ahead() or the save copies them.
  if (!block.is_uniform()) to_copy_.push_back(block.pos);
  return block;
}

// Forgetting the damage lets LandMaker::is_missing() give true again, so a damaged block can be
// replaced by new land. The key may stay in `changed_`; write_changes() skips keys without a
// block.
void BlockStore::erase(BlockPos pos) {
  if (Block* block = find(pos)) unload(*block);
  damaged_.erase(pos);
  erased_.insert(pos);
}

void BlockStore::keep(Block& block, int seconds) {
  // Rounded up, so the block stays for at least the time asked: at game time 10.2, 8 seconds give
  // 11 + 8 = 19. A later, shorter request does not cut this short.
  const auto until = static_cast<std::uint32_t>(std::ceil(clock_.game_time()) + seconds);
  block.needed_until = std::max(block.needed_until, until);
}

void BlockStore::set_claimed(Block& block, bool claimed) {
  block.claimed = claimed;
  if (!claimed) list_as_idle(block);
}

void BlockStore::unload_idle() {
  // Returning true drops the key from the list. Claimed and active blocks leave it with their flag
  // cleared, so that list_as_idle() can add them again; changed or kept ones stay listed for the
  // next call.
  std::erase_if(idle_, [&](std::uint64_t key) {
    Block* block = find(BlockPos::from_key(key));
    if (!block) return true;
    if (block->claimed || block->active) {
      block->listed_as_idle = false;
      return true;
    }
    if (block->changed || block->needed_until > clock_.game_time()) return false;
    unload(*block);
    return true;
  });
}

void BlockStore::copy_ahead() {
  for (int done = 0; done < blocks_copied_per_step && !to_copy_.empty(); ++done) {
    if (Block* block = find(to_copy_.front())) {
      copied_[block->pos] = copy(*block);
      // Holds until mark_changed() clears it, after which the copy in `copied_` counts as stale
      // and is replaced.
      block->copied_ahead = true;
    }
    to_copy_.pop_front();
  }
}

void BlockStore::copy_changed_ahead(int steps_to_save) {
  // The last step before the save also takes the blocks that have changed again since they were copied, so
  // that the save is left with those that change in its own step.
  if (steps_to_save <= 1) changed_passed_ = 0;
  // With 100 blocks listed, 20 passed and 4 steps left, this step passes 80 / 4 = 20 more. The
  // division rounds down, and the last step takes whatever remains.
  const std::size_t share = (changed_.size() - changed_passed_) / std::max(steps_to_save, 1);
  for (const std::size_t end = changed_passed_ + share; changed_passed_ < end; ++changed_passed_) {
    Block* block = find(BlockPos::from_key(changed_[changed_passed_]));
    if (!block || block->copied_ahead) continue;
    copied_[block->pos] = copy(*block);
    block->copied_ahead = true;
  }
}

void BlockStore::write_changes(Database::Transaction& transaction) {
  for (const BlockPos pos : erased_) transaction.erase(BlockTable::nodes, pos);
  // A block erased and made again since the last save is listed twice. Sorting also moves the keys
  // about, so `changed_passed_` no longer marks what was copied and restarts at 0.
  sort_unique(changed_);
  changed_passed_ = 0;
  for (const std::uint64_t key : changed_) {
    const BlockPos pos = BlockPos::from_key(key);
    Block* block = find(pos);
    if (!block) continue;
    // Taken from the copies; should this save be abandoned, the next copies the block again.
    std::shared_ptr<const RowMaker> row = block->copied_ahead ? std::move(copied_.at(pos)) : copy(*block);
    block->copied_ahead = false;
    transaction.write(BlockTable::nodes, pos, std::move(row), Packing::compressed);
  }
}

// Must follow write_changes() with no block changed in between, as the flags are cleared whatever
// the rows hold. unload_idle() comes last because it passes over blocks still flagged as changed.
void BlockStore::changes_saved() {
  for (const std::uint64_t key : changed_) {
    if (Block* block = find(BlockPos::from_key(key))) block->changed = block->copied_ahead = false;
  }
  changed_.clear();
  changed_passed_ = 0;
  erased_.clear();
  to_copy_.clear();
  copied_.clear();
  unload_idle();
}

Block* BlockStore::load_beside(Block& block, BlockSide side) {
  Block* neighbour = load(block_beside(block.pos, side));
  // Remembers that nothing is there, so that beside() need not ask the database again. insert()
  // clears the bit when a neighbour arrives.
  if (!neighbour) block.bare_sides |= 1 << side;
  return neighbour;
}

std::unique_ptr<Block> BlockStore::read(BlockPos pos) {
  if (!all_blocks.contains(as_numbers(pos)) || is_damaged(pos) || erased_.contains(pos)) return nullptr;
  try {
    const std::optional<std::string> row = database_.read(BlockTable::nodes, pos);
    if (!row) return nullptr;
    const std::optional<std::string> bytes = decompress(*row);
    if (!bytes) throw Error("its checksum does not match");
    return decode_block(pos, *bytes, types_);
  } catch (const Error& error) {
    log_.error("The map block at ", pos.origin(), " is damaged and stays unloaded: ", error.what());
    // From now on the block counts as existing, so no new land is generated over its row, and it
    // is neither read nor logged again.
    damaged_.insert(pos);
    return nullptr;
  }
}

std::shared_ptr<const RowMaker> BlockStore::copy(Block& block) const {
  block.compact();
  return std::make_shared<const BlockRow>(block, types_);
}

Block& BlockStore::insert(std::unique_ptr<Block> arriving) {
  Block& block = index_.insert(std::move(arriving));
  for (const BlockSide side : all_sides) {
    // Uses find() and not load(), so that linking one block does not pull in its neighbours, and
    // theirs in turn.
    Block* neighbour = block.neighbours[side] = find(block_beside(block.pos, side));
    if (!neighbour) continue;
    neighbour->neighbours[opposite(side)] = &block;
    neighbour->bare_sides &= ~(1 << opposite(side));
  }
  list_as_idle(block);
  return block;
}

void BlockStore::unload(Block& block) {
  for (const BlockSide side : all_sides) {
    // The index owns the block and frees it below, so the neighbours' pointers to it must go
    // first. The reference is dead afterwards.
    if (Block* neighbour = block.neighbours[side]) neighbour->neighbours[opposite(side)] = nullptr;
  }
  index_.erase(block.pos);
}

void BlockStore::list_as_changed(Block& block) {
  block.changed = true;
  changed_.push_back(block.pos.key());
}

void BlockStore::list_as_idle(Block& block) {
  if (!block.listed_as_idle) idle_.push_back(block.pos.key());
  block.listed_as_idle = true;
}

}  // namespace loam
