#include "engine/map/block_index.h"

#include <utility>

namespace loam {

Block& BlockIndex::insert(std::unique_ptr<Block> block) {
  // At least half empty: a block that shares a bucket costs its readers a cache miss, but the buckets are
  // also a good part of what a block of one node costs in memory.
  if (++size_ * 2 > buckets_.size()) grow();
  ++revision_;
  return link(std::move(block));
}

void BlockIndex::erase(BlockPos pos) {
  std::unique_ptr<Block>* slot = &buckets_[bucket_of(pos)];
  while (*slot && (*slot)->pos != pos) slot = &(*slot)->next_in_bucket_;
  if (!*slot) return;
  *slot = std::move((*slot)->next_in_bucket_);
  --size_;
  ++revision_;
}

std::vector<BlockPos> BlockIndex::positions() const {
  std::vector<BlockPos> found;
  for (const auto& first : buckets_) {
    for (const Block* block = first.get(); block; block = block->next_in_bucket_.get()) {
      found.push_back(block->pos);
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

Block& BlockIndex::link(std::unique_ptr<Block> block) {
  std::unique_ptr<Block>& first = buckets_[bucket_of(block->pos)];
  block->next_in_bucket_ = std::move(first);
  first = std::move(block);
  return *first;
}

void BlockIndex::grow() {
  auto old_buckets = std::exchange(buckets_, std::vector<std::unique_ptr<Block>>(buckets_.size() * 2));
  --shift_;
  for (std::unique_ptr<Block>& chain : old_buckets) {
    while (chain) {
      std::unique_ptr<Block> rest = std::move(chain->next_in_bucket_);
      link(std::exchange(chain, std::move(rest)));
    }
  }
}

}  // namespace loam
