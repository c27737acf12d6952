/*
 * Places panes and bars next to other nodes and reads back the node name, flat or connected, and
 * param2, the way the plate faces. An odd param2 faces along x, so the plate runs along z; an even
 * one is the reverse.
 */
#include "tests/world.h"

namespace loam {
namespace {

TEST(Panes, AreFlatInALineAndConnectedAtAJunction) {
  World world;
  auto ann = world.join("ann");
  const NodePos middle{2, 1, 0}, branch{3, 1, 0};
  for (const int z : {-1, 0, 1}) ann.place("xpanes:pane_flat", {2, 1, z});
  EXPECT_EQ(world.node_name(middle), "xpanes:pane_flat");
  // The row runs along z, and so does the plate.
  EXPECT_EQ(world.node(middle).param2, 3);

  ann.place("default:wood", branch);
  EXPECT_EQ(world.node_name(middle), "xpanes:pane");
  // The connected form drops the flat item.
  EXPECT_THAT(world.builtin().get_node_drops(world.node(middle)),
              ElementsAre(world.stack("xpanes:pane_flat")));

  ann.dig(branch);
  EXPECT_EQ(world.node_name(middle), "xpanes:pane_flat");
}

TEST(Panes, LayTheirPlateTowardWhatTheyJoin) {
  // Glass gives the same result as air, so it isn't joined; the others turn the plate to run along
  // x and meet them.
  const std::pair<std::string_view, int> neighbours[] = {
      {"air", 1},          {"default:glass", 1}, {"default:stone", 2},
      {"default:wood", 2}, {"default:tree", 2},  {"wallet:wall_15", 2},
  };
  for (const auto& [neighbour, facing] : neighbours) {
    World world;
    auto ann = world.join("ann");
    // Placed from the west, so turned to face east.
    world.set({3, 1, 0}, neighbour);
    ann.place("xpanes:bar_flat", {2, 1, 0});
    EXPECT_EQ(world.node_name({2, 1, 0}), "xpanes:bar_flat") << neighbour;
    EXPECT_EQ(world.node({2, 1, 0}).param2, facing) << neighbour;
  }
}

}  // namespace
}  // namespace loam
