/*
 * Turns each priority into a whole number that falls as the priority rises, then sorts by these
 * numbers byte by byte from the lowest, skipping bytes in which all agree.
 */
#include "games/default/files/bluestone/lumicors/run_order.h"

#include <array>
#include <bit>
#include <numeric>

namespace loam {
namespace {

/// Read as whole numbers, the bits of doubles of one sign are in the order of their size.
std::uint64_t rank_of(double priority) {
  constexpr std::uint64_t sign = std::uint64_t{1} << 63;
  const auto bits = std::bit_cast<std::uint64_t>(priority);
  // 1.0 becomes 0x400F... and 0.5 becomes 0x401F..., so 1.0 runs first. Negative ones keep their
  // top bit and come last.
  return priority < 0 ? bits : ~(bits | sign);
}

}  // namespace

void RunOrder::add(std::size_t slot, double priority) { turns_.push_back({rank_of(priority), slot}); }

std::span<const RunOrder::Turn> RunOrder::sorted() {
  std::uint64_t differing_bits = 0;
  for (const Turn& turn : turns_) differing_bits |= turn.rank ^ turns_.front().rank;
  for (int shift = 0; shift < 64; shift += 8) {
    if (differing_bits >> shift & 0xff) sort_by_byte(shift);
  }
  return turns_;
}

void RunOrder::sort_by_byte(int shift) {
  std::array<std::size_t, 256> place{};
  for (const Turn& turn : turns_) ++place[turn.rank >> shift & 0xff];
  // Counts become starting places; filling them in the old order keeps equals in order, on which
  // the later bytes rely.
  std::exclusive_scan(place.begin(), place.end(), place.begin(), std::size_t{0});

  spare_.resize(turns_.size());
  for (const Turn& turn : turns_) spare_[place[turn.rank >> shift & 0xff]++] = turn;
  turns_.swap(spare_);
}

}  // namespace loam
