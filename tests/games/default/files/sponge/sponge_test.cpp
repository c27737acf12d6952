/*
 * Places a sponge near liquid and counts what is left in the cube around it. Soaking leaves
 * invisible-to-the-count "sponge:liquid_stop" nodes behind, and digging the sponge must remove
 * them, or liquid could not flow back.
 */
#include "tests/world.h"

namespace loam {
namespace {

constexpr NodePos sponge{0, 1, 2};
constexpr Box cube = Box::around(sponge, 3);

TEST(Sponge, KeepsAPoolDryUntilItIsDug) {
  World world;
  auto ann = world.join("ann");
  // The pool reaches two nodes past the cube on each side, so there is water left to press in.
  world.fill({{-5, 1, -3}, {5, 1, 7}}, "default:water_source");

  ann.place("sponge:sponge", sponge);
  world.wait(2);
  EXPECT_EQ(world.node_name(sponge), "sponge:wet_sponge");
  EXPECT_EQ(world.count(cube, "group:water"), 0);
  EXPECT_EQ(world.node_name(sponge + NodePos{4, 0, 0}), "default:water_source");

  world.engine().dig_node(sponge, ann);
  EXPECT_EQ(world.count(cube, "sponge:liquid_stop"), 0);
  EXPECT_TRUE(world.wait_until([&] { return world.count(cube, "group:water") > 0; }, 3));
}

TEST(Sponge, ThreeLiquidNodesLeaveItDryAndProtectedOnesDoNotCount) {
  World world;
  auto ann = world.join("ann");
  // Four lava nodes, but the one at x = 3 is protected below, so three are soaked up and the
  // sponge stays dry.
  world.fill({{0, 1, 4}, {3, 1, 4}}, "default:lava_source");
  world.engine().protection.is_protected = [](NodePos pos, std::string_view) { return pos.x == 3; };

  ann.place("sponge:sponge", sponge);
  EXPECT_EQ(world.node_name(sponge), "sponge:sponge");
  EXPECT_THAT(world.map().find_in(cube, "group:lava"), ElementsAre(NodePos{3, 1, 4}));

  world.engine().dig_node(sponge, ann);
  EXPECT_EQ(world.count(cube, "sponge:liquid_stop"), 0);
}

}  // namespace
}  // namespace loam
