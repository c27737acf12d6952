/*
 * Counts the claims on each block and brings blocks in or lets them go as the counts leave or
 * reach zero. Changing a claim only queues the block; the work happens in `step`, a share at a
 * time, or in `activate_now`. Whoever takes a block from a queue checks its current claims, so
 * stale and repeated entries do no harm. Blocks whose land is missing pass through a further queue
 * that generates one chunk per step.
 */
#include "engine/map/active_blocks.h"

#include <iterator>

namespace loam {
namespace {

constexpr int activations_per_step = 384;
constexpr int loads_per_step = 192;
/// Spares the reloading when a player goes to and fro over a block's border.
constexpr int seconds_kept_after_release = 3;
constexpr Box no_blocks{{0, 0, 0}, {-1, -1, -1}};

BlockPos take_first(std::deque<BlockPos>& queue) {
  const BlockPos first = queue.front();
  queue.pop_front();
  return first;
}

// Works on sorted copies and respects repeats: {A, A, B} without {A} leaves {A, B}. Two players in
// one block thus hold two claims, and one leaving takes back only one.
std::vector<BlockPos> sorted_difference(std::span<const BlockPos> these, std::span<const BlockPos> those) {
  std::vector<BlockPos> all(these.begin(), these.end()), others(those.begin(), those.end()), rest;
  std::sort(all.begin(), all.end());
  std::sort(others.begin(), others.end());
  std::set_difference(all.begin(), all.end(), others.begin(), others.end(), std::back_inserter(rest));
  return rest;
}

// Past the end of the list the box is empty, so lists of different lengths can still be paired.
Box blocks_around(const std::vector<BlockPos>& viewpoints, std::size_t which, int range) {
  if (which >= viewpoints.size()) return no_blocks;
  return Box::around(as_numbers(viewpoints[which]), range).intersection(all_blocks);
}

}  // namespace

void ActiveBlocks::set_viewpoints(std::span<const BlockPos> viewpoints, int range) {
  if (range != range_) {
    // The old claims must be taken back with the range they were made with. Blocks inside both
    // ranges stay active, since nothing is released before the queues are worked through.
    set_viewpoints({}, range_);
    range_ = range;
  }
  if (std::equal(viewpoints.begin(), viewpoints.end(), viewpoints_.begin(), viewpoints_.end())) return;
  // Any pairing of the old with the new is right; being sorted, most pairs are one player's short move.
  const std::vector<BlockPos> left = sorted_difference(viewpoints_, viewpoints);
  const std::vector<BlockPos> entered = sorted_difference(viewpoints, viewpoints_);
  for (std::size_t i = 0; i < std::max(left.size(), entered.size()); ++i) {
    move_claims(&Claims::active, blocks_around(left, i, range), blocks_around(entered, i, range));
    // The loaded box reaches one block further than the active one, which makes the outer shell.
    move_claims(&Claims::loaded, blocks_around(left, i, range + 1), blocks_around(entered, i, range + 1));
  }
  viewpoints_.assign(viewpoints.begin(), viewpoints.end());
}

void ActiveBlocks::force(BlockPos pos) {
  // Forces are counted, but only the first adds a claim, so two calls of `force` need two of
  // `release`. A position outside the map is never entered, and releasing it does nothing.
  if (all_blocks.contains(as_numbers(pos)) && ++forced_[pos] == 1) add_claim(&Claims::active, pos, 1);
}

void ActiveBlocks::release(BlockPos pos) {
  const auto forced = forced_.find(pos);
  if (forced == forced_.end() || --forced->second > 0) return;
  forced_.erase(forced);
  add_claim(&Claims::active, pos, -1);
}

void ActiveBlocks::vacate(BlockPos pos) {
  deactivate(pos);
  // Its claims have not changed, so `add_claim` would not queue it again. Once deleted, it is
  // found missing at its turn and sent to be generated.
  if (claims_.contains(pos.key())) to_activate_.push_back(pos);
}

void ActiveBlocks::activate_now() {
  release_unclaimed();
  std::vector<BlockPos> wanted;
  for (std::deque<BlockPos>* queue : {&to_activate_, &to_generate_}) {
    // Blocks claimed only as loaded stay queued for `step`.
    std::erase_if(*queue, [&](BlockPos pos) {
      if (claims_on(pos).active == 0) return false;
      wanted.push_back(pos);
      return true;
    });
  }
  // All the land is there before the first of it comes to life.
  for (const BlockPos pos : wanted) land_.load_or_generate(pos);
  for (const BlockPos pos : wanted) honour_claims(pos);
}

bool ActiveBlocks::step() {
  // Releasing comes first, so that blocks no longer wanted are put to sleep before others wake.
  release_unclaimed();
  bring_in(to_load_, loads_per_step);
  bring_in(to_activate_, activations_per_step);
  return generate_one_chunk();
}

void ActiveBlocks::move_claims(int Claims::*kind, const Box& from, const Box& to) {
  for (const NodePos numbers : to) {
    // Blocks in both boxes are skipped. When a box of 5 by 5 by 5 moves one block along an axis,
    // 25 blocks gain a claim and 25 lose one, instead of 125 each.
    if (!from.contains(numbers)) add_claim(kind, as_block(numbers), 1);
  }
  for (const NodePos numbers : from) {
    if (!to.contains(numbers)) add_claim(kind, as_block(numbers), -1);
  }
}

void ActiveBlocks::add_claim(int Claims::*kind, BlockPos pos, int change) {
  Claims& claims = claims_[pos.key()];
  // Only leaving zero queues an arrival, and only reaching zero queues a release. Each -1 must
  // answer an earlier +1, or the count would go below zero.
  if (claims.*kind == 0) (kind == &Claims::active ? to_activate_ : to_load_).push_back(pos);
  claims.*kind += change;
  if (claims.*kind == 0) to_release_.push_back(pos);
  // An entry exists only while some claim remains, so finding the key in `claims_` means that the
  // block is claimed. The reference is dead after the erase.
  if (claims.loaded == 0 && claims.active == 0) claims_.erase(pos.key());
}

ActiveBlocks::Claims ActiveBlocks::claims_on(BlockPos pos) const {
  const auto found = claims_.find(pos.key());
  return found == claims_.end() ? Claims{} : found->second;
}

void ActiveBlocks::release_unclaimed() {
  while (!to_release_.empty()) {
    const BlockPos pos = take_first(to_release_);
    // A block may lose its active claims and keep a loaded one. It is then put to sleep but
    // remains claimed in the store.
    if (claims_on(pos).active == 0) deactivate(pos);
    if (Block* block = store_.find(pos); block && !claims_.contains(pos.key())) {
      store_.set_claimed(*block, false);
      store_.keep(*block, seconds_kept_after_release);
    }
  }
}

void ActiveBlocks::bring_in(std::deque<BlockPos>& arrivals, int budget) {
  while (budget > 0 && !arrivals.empty()) {
    const BlockPos pos = take_first(arrivals);
    // Entries that lost their claims are dropped without using up the budget.
    if (!claims_.contains(pos.key())) continue;
    --budget;
    if (!land_.is_missing(pos)) {
      honour_claims(pos);
    } else if (claims_on(pos).active > 0) {
      // Blocks to be activated go ahead of those that are only made ready.
      to_generate_.push_front(pos);
    } else {
      to_generate_.push_back(pos);
    }
  }
}

bool ActiveBlocks::generate_one_chunk() {
  while (!to_generate_.empty()) {
    const BlockPos pos = take_first(to_generate_);
    if (!claims_.contains(pos.key())) continue;
    // An earlier chunk may have brought this block's land along, so it costs no generation now.
    if (!land_.is_missing(pos)) {
      honour_claims(pos);
      continue;
    }
    land_.load_or_generate(pos);
    // One chunk can supply many waiting blocks. They are served at once instead of each waiting
    // for its turn in the queue.
    for (const NodePos numbers : blocks_touching(chunk_around(pos.origin())))
      honour_claims(as_block(numbers));
    return true;
  }
  return false;
}

void ActiveBlocks::honour_claims(BlockPos pos) {
  Block* block = claims_.contains(pos.key()) ? store_.load(pos) : nullptr;
  if (!block) return;
  store_.set_claimed(*block, true);
  // Stopping at an active block keeps `on_activated` from running twice when a block is queued
  // more than once.
  if (block->active || claims_on(pos).active == 0) return;
  block->active = true;
  on_activated(*block);
}

void ActiveBlocks::deactivate(BlockPos pos) {
  Block* block = store_.find(pos);
  if (!block || !block->active) return;
  block->active = false;
  on_deactivated(*block);
}

}  // namespace loam
