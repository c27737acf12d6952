#pragma once

#include <cassert>
#include <cstdint>
#include <iterator>

namespace loam {

/// A seeded PCG generator with range functions of our own, so that a seed means the same everywhere.
/// C++ leaves the order of a call's arguments open: draw into variables, or inside braces.
class Random {
 public:
  explicit Random(std::uint64_t seed);

  std::uint32_t next();
  /// A whole number from `low` to `high`, both included.
  int range(int low, int high);
  /// From 0 up to, but not including, 1.
  double real();
  double real(double low, double high) { return low + (high - low) * real(); }
  bool one_in(int chances) { return range(1, chances) == 1; }

  /// One element of a list that is not empty.
  template <typename List>
  const auto& pick(const List& list) {
    assert(!std::empty(list) && "the caller has made sure that there is something to pick");
    return list[range(0, static_cast<int>(std::size(list)) - 1)];
  }

 private:
  std::uint64_t state_ = 0;
};

/// Stirs two numbers into a seed that resembles neither.
std::uint64_t mix_seed(std::uint64_t seed, std::uint64_t salt);

}  // namespace loam
