#include "engine/core/vector.h"

#include <limits>

#include <gtest/gtest.h>

namespace loam {
namespace {

TEST(Vector, RoundingTakesHalvesUpAndKeepsWhatIsFarOffFarOff) {
  const struct {
    double value;
    int rounded;
  } cases[] = {
      {0.5, 1},
      {-0.5, 0},
      {-1.5, -1},
      {-1.2, -1},
      {2.4999, 2},
      // The largest number below a half, to which adding 0.5 gives 1.
      {0.49999999999999994, 0},
      {-0.50000000000000011, -1},
      {1e7, 1'000'000},
      {-1e7, -1'000'000},
      {std::numeric_limits<double>::quiet_NaN(), 1'000'000},
  };
  for (const auto& [value, rounded] : cases) EXPECT_EQ(round_half_up(value), rounded) << value;
}

}  // namespace
}  // namespace loam
