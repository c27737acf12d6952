#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/map/block.h"

namespace loam {

/// Owns the loaded blocks and finds them by position: a hash table chained through the blocks themselves.
class BlockIndex {
 public:
  BlockIndex() : buckets_(std::size_t{1} << (32 - shift_)) {}

  Block* find(BlockPos pos) const {
    Block* block = buckets_[bucket_of(pos)].get();
    while (block && block->pos != pos) [[unlikely]] block = block->next_in_bucket_.get();
    return block;
  }
  Node node_at(NodePos pos) const {
    const Block* block = find(BlockPos::of(pos));
    return block ? (*block)[cell_index(pos)] : Node{ContentId::ignore};
  }

  Block& insert(std::unique_ptr<Block> block);
  void erase(BlockPos pos);
  std::size_t size() const { return size_; }
  /// Grows whenever a block comes or goes and whenever a cell is given another type or parameter, so that
  /// what was read of the land holds for as long as it stays. Light does not count.
  std::uint64_t revision() const { return revision_; }
  void cell_rewritten() { ++revision_; }
  /// Sorted.
  std::vector<BlockPos> positions() const;

 private:
  // These factors spread any box of neighbouring blocks evenly, so that few of them share a bucket.
  std::uint32_t bucket_of(BlockPos pos) const {
    return (pos.x * 0xD1B54A33U + pos.y * 0xABC98389U + pos.z * 0x8CB92BA7U) >> shift_;
  }
  Block& link(std::unique_ptr<Block> block);
  void grow();

  int shift_ = 20;
  std::vector<std::unique_ptr<Block>> buckets_;
  std::size_t size_ = 0;
  std::uint64_t revision_ = 1;
};

}  // namespace loam
