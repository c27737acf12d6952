/*
 * Checks which node first stops a straight line through a small world, and whether two points see
 * each other.
 */
#include "engine/objects/sight_line.h"

#include "tests/engine/objects/probe.h"

namespace loam {
namespace {

TEST(SightLine, EndsAtTheFirstWalkableOrUnloadedNode) {
  World world(probe_world());
  world.set({1, 1, 0}, "test:grass");
  world.fill({{3, 1, 0}, {4, 1, 0}}, "test:floor");
  const Map& map = world.map();

  EXPECT_EQ(first_blocking_node(map, {0, 1, 0}, {6, 1, 0}), (NodePos{3, 1, 0}));
  EXPECT_EQ(first_blocking_node(map, {6, 1, 0}, {0, 1, 0}), (NodePos{4, 1, 0}));
  EXPECT_EQ(first_blocking_node(map, {0, 0.5, 0}, {0, -3, 0}), (NodePos{0, 0, 0}));
  EXPECT_TRUE(line_of_sight(map, {0, 1, 0}, {2.4, 1, 0}));
  EXPECT_TRUE(line_of_sight(map, {0, 1, 0}, {0, 1, 0}));
  // The floor node at x = 3 begins at x = 2.5 and ends at z = 0.5. This line gets to x = 2.5 at z
  // = 0.40 and enters it; the next gets there at z = 0.55 and passes.
  EXPECT_FALSE(line_of_sight(map, {1.55, 1, -0.5}, {3.55, 1, 1.4})) << "grazes a corner";
  EXPECT_TRUE(line_of_sight(map, {1.45, 1, -0.5}, {3.45, 1, 1.5}));
  EXPECT_FALSE(line_of_sight(map, {0, 5, 0}, {1e300, 5, 0}));
}

}  // namespace
}  // namespace loam
