// Brings blocks from the database into memory, and back.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/map/block_index.h"
#include "engine/map/cell.h"
#include "engine/storage/database.h"

namespace loam {

/// A block exists when it is loaded or stored. One that is damaged exists, but never loads.
class BlockStore : public Saveable {
 public:
  BlockStore(BlockIndex& index, const ItemTypes& types, Database& database, const Clock& clock, Log& log)
      : index_(index), types_(types), database_(database), clock_(clock), log_(log) {}

  /// Hears of each block that comes from the database.
  std::function<void(Block&)> on_load;

  Block* find(BlockPos pos) const { return index_.find(pos); }
  MapCell find_cell(NodePos pos) const { return {find(BlockPos::of(pos)), cell_index(pos)}; }
  /// Null for a block that does not exist or is damaged.
  Block* load(BlockPos pos);
  MapCell load_cell(NodePos pos) { return {load(BlockPos::of(pos)), cell_index(pos)}; }
  bool is_damaged(BlockPos pos) const { return damaged_.contains(pos); }
  /// Sorted. The work is bounded by the size of the world, however large the box of blocks.
  std::vector<BlockPos> existing_among(const Box& blocks) const;

  /// These load the neighbour if it is stored.
  Block* beside(Block& block, BlockSide side) {
    if (block.neighbours[side] || block.bare_sides >> side & 1) return block.neighbours[side];
    return load_beside(block, side);
  }
  [[gnu::always_inline]] MapCell beside(MapCell cell, BlockSide side) {
    if (lies_on_face(cell.index, side)) return {beside(*cell.block, side), index_across(cell.index, side)};
    return {cell.block, cell.index + (faces_forward(side) ? cell_stride(side) : -cell_stride(side))};
  }

  Block& add_new(std::unique_ptr<Block> block);
  void erase(BlockPos pos);
  void mark_changed(Block& block) {
    block.copied_ahead = false;
    if (!block.changed) list_as_changed(block);
  }

  /// Holds the block in memory for at least that long.
  void keep(Block& block, int seconds);
  void set_claimed(Block& block, bool claimed);
  /// Lets go of the blocks that are neither changed, claimed nor kept.
  void unload_idle();

  /// Does a share of the next save's work on new blocks, so that no single step has to do it all.
  void copy_ahead();
  /// Copies a share of the blocks changed since the last save, which is that many steps away. One that
  /// changes again is copied again, in the last step before the save or by the save.
  void copy_changed_ahead(int steps_to_save);
  void write_changes(Database::Transaction& transaction) override;
  void changes_saved() override;

 private:
  Block* load_beside(Block& block, BlockSide side);
  std::unique_ptr<Block> read(BlockPos pos);
  /// Its row, which the database encodes and compresses where it stores it.
  std::shared_ptr<const RowMaker> copy(Block& block) const;
  Block& insert(std::unique_ptr<Block> block);
  void unload(Block& block);
  void list_as_changed(Block& block);
  void list_as_idle(Block& block);

  BlockIndex& index_;
  const ItemTypes& types_;
  Database& database_;
  const Clock& clock_;
  Log& log_;

  std::set<BlockPos> damaged_;
  // These two hold keys, which take less memory than positions: every new block is in both.
  std::vector<std::uint64_t> idle_;

  // Since the last save.
  std::vector<std::uint64_t> changed_;
  /// How much of `changed_` has been copied ahead.
  std::size_t changed_passed_ = 0;
  std::set<BlockPos> erased_;
  std::deque<BlockPos> to_copy_;
  std::map<BlockPos, std::shared_ptr<const RowMaker>> copied_;
};

}  // namespace loam
