/*
 * Checks noise for its statistics, for how its values depend on position and seed, and for
 * agreement between the bulk calls and the single-point one.
 */
#include "engine/mapgen/noise.h"

#include "tests/world.h"

namespace loam {
namespace {

TEST(Noise, IsSmoothAndSwingsAroundItsOffset) {
  const Noise noise({.offset = 10, .scale = 2, .spread = 50, .octaves = 1}, 1);
  double sum = 0, squares = 0;
  constexpr int samples = 10'000;
  for (int x = -samples / 2; x < samples / 2; ++x) {
    const double value = noise.at(x, x * 0.3);
    ASSERT_NEAR(value, noise.at(x + 1, x * 0.3), 0.3);
    ASSERT_NEAR(noise.at(Vec3{1.0 * x, -7, 3}), noise.at(Vec3{x + 1.0, -7, 3}), 0.3);
    sum += value;
    squares += (value - 10) * (value - 10);
  }
  EXPECT_NEAR(sum / samples, 10, 0.2);
  // With a scale of 2 the typical deviation must be from 0.6 to 1.0, so noise that is nearly flat
  // fails although its mean is right.
  EXPECT_NEAR(std::sqrt(squares / samples), 0.8, 0.2);
}

TEST(Noise, OfSpreadOneDiffersByNodeSeedAndWorld) {
  std::set<double> values;
  for (const int world : {1, 2}) {
    for (const int seed : {-3, 4}) {
      const Noise noise({.spread = 1, .seed = seed}, world);
      for (const NodePos pos : Box::around({}, 1)) values.insert(noise.at(pos.centre()));
    }
  }
  // Two worlds, two seeds and 27 nodes make 108 values; the set drops duplicates, so a single
  // coincidence lowers the count.
  EXPECT_THAT(values, SizeIs(4 * 27));
}

TEST(Noise, OverABoxOrAGridIsExactlyThatOfEachPoint) {
  for (const double spread : {1.0, 5.0, 70.0}) {
    const Noise noise({.offset = 0.5, .scale = 0.2, .spread = spread, .seed = 2316, .octaves = 3}, 7);
    const Box box{{-3, -40, 17}, {4, -36, 23}};
    const std::vector<double> values = noise.at_each(box);
    ASSERT_EQ(std::ssize(values), box.volume());
    auto value = values.begin();
    for (const NodePos pos : box) ASSERT_EQ(*value++, noise.at(pos.centre())) << spread << pos;

    const double xs[] = {-8.5}, ys[] = {-11.2, -4.8, 1.6, 8}, zs[] = {3, 3.25};
    const std::vector<double> grid = noise.at_grid(xs, ys, zs);
    ASSERT_EQ(grid.size(), 8);
    // The grid runs along z before y: index 5 is ys[2] = 1.6 with zs[1] = 3.25.
    for (int i = 0; i < 8; ++i)
      ASSERT_EQ(grid[i], noise.at(Vec3{xs[0], ys[i / 2], zs[i % 2]})) << spread << i;
  }
}

}  // namespace
}  // namespace loam
