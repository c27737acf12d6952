/*
 * Checks that random whole numbers are spread evenly over a range with both ends included.
 */
#include "engine/core/random.h"

#include "tests/world.h"

namespace loam {
namespace {

TEST(Random, ARangeIsEvenAndIncludesBothEnds) {
  Random random(1);
  std::array<int, 5> hits{};
  // Adding 2 maps -2..2 to the indices 0..4, and at() throws if a draw falls outside. Five values
  // share 10,000 draws, about 2000 apiece with a standard deviation of 40, and the fixed seed
  // makes the run repeatable.
  for (int draw = 0; draw < 10'000; ++draw) ++hits.at(random.range(-2, 2) + 2);
  for (const int count : hits) EXPECT_NEAR(count, 2000, 150);
}

}  // namespace
}  // namespace loam
