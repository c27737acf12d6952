#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "engine/map/land_maker.h"

namespace loam {

/// Loads or generates areas a little at a time, chunk by chunk. An area of any size is one small record.
class EmergeQueue {
 public:
  using Progress = std::function<void(BlockPos, std::int64_t remaining)>;

  EmergeQueue(BlockStore& store, LandMaker& land) : store_(store), land_(land) {}

  void add(const Box& box, Progress progress);
  /// Generates at most one chunk, and none unless it may.
  void step(bool may_generate);

 private:
  struct Job {
    /// Both count in blocks. `piece` is the share of one chunk, and `next` lies in it.
    Box blocks, piece;
    NodePos next;
    std::int64_t remaining;
    Progress progress;

    void enter_piece(NodePos corner);
    void advance();
  };

  BlockStore& store_;
  LandMaker& land_;
  /// They take turns, so that a huge area does not hold up a small one.
  std::deque<Job> jobs_;
};

}  // namespace loam
