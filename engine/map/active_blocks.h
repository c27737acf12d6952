// Players and forced loads claim blocks. A claim keeps a block in memory, and most also keep it active; a
// player's outermost shell of blocks is only made ready.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/map/land_maker.h"

namespace loam {

class ActiveBlocks {
 public:
  ActiveBlocks(BlockStore& store, LandMaker& land) : store_(store), land_(land) {}

  /// Both come after the block's flag has changed.
  std::function<void(Block&)> on_activated, on_deactivated;

  void set_viewpoints(std::span<const BlockPos> viewpoints, int range);
  void force(BlockPos pos);
  void release(BlockPos pos);

  /// Deactivates a block that is about to be deleted. If it is claimed, it will be generated anew.
  void vacate(BlockPos pos);
  /// Does all that the claims ask for, except for making the outer shells ready.
  void activate_now();
  /// Does a bounded share of it. Gives whether that included generating a chunk.
  bool step();

 private:
  struct Claims {
    int loaded = 0, active = 0;
  };

  /// Moves one claim of a kind from each block of a box to each block of another.
  void move_claims(int Claims::*kind, const Box& from, const Box& to);
  void add_claim(int Claims::*kind, BlockPos pos, int change);
  Claims claims_on(BlockPos pos) const;

  void release_unclaimed();
  void bring_in(std::deque<BlockPos>& arrivals, int budget);
  bool generate_one_chunk();
  void honour_claims(BlockPos pos);
  void deactivate(BlockPos pos);

  BlockStore& store_;
  LandMaker& land_;
  std::vector<BlockPos> viewpoints_;
  int range_ = 0;
  std::map<BlockPos, int> forced_;
  std::unordered_map<std::uint64_t, Claims> claims_;

  // Blocks whose claims have changed. Each is looked at afresh when its turn comes.
  std::deque<BlockPos> to_activate_, to_load_, to_generate_, to_release_;
};

}  // namespace loam
