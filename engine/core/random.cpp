/*
 * Steps a 64-bit state with each draw and returns 32 bits mixed from the state before the step.
 * `range` and `real` scale such draws, so the order of calls decides the results.
 */
#include "engine/core/random.h"

#include <bit>

namespace loam {
namespace {

constexpr std::uint64_t stir(std::uint64_t bits) {
  bits += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

}  // namespace

Random::Random(std::uint64_t seed) : state_(stir(seed)) {}

std::uint32_t Random::next() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005 + 1442695040888963407;
  return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

int Random::range(int low, int high) {
  // Takes no draw, so the state stays as it was.
  if (high <= low) return low;
  constexpr std::uint64_t draws = std::uint64_t{1} << 32;
  // In 64 bits, as the full range of `int` has 2^32 values.
  const std::uint64_t span = std::int64_t{high} - low + 1;
  std::uint64_t scaled = next() * span;
  // The few draws that would favour some results are drawn again.
  while (scaled % draws < span && scaled % draws < draws % span) scaled = next() * span;
  // For 1 to 6, a draw of 3000000000 gives 18000000000 / 2^32 = 4, so the result is 5.
  return static_cast<int>(low + static_cast<std::int64_t>(scaled / draws));
}

double Random::real() { return next() * 0x1p-32; }

std::uint64_t mix_seed(std::uint64_t seed, std::uint64_t salt) { return stir(stir(seed) ^ salt); }

}  // namespace loam
