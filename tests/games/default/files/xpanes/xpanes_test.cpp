#include "tests/world.h"

namespace loam {
namespace {

TEST(Panes, AreFlatInALineAndConnectedAtAJunction) {
  World world;
  auto ann = world.join("ann");
  const NodePos middle{2, 1, 0}, branch{3, 1, 0};
  for (const int z : {-1, 0, 1}) ann.place("xpanes:pane_flat", {2, 1, z});
  EXPECT_EQ(world.node_name(middle), "xpanes:pane_flat");
  EXPECT_EQ(world.node(middle).param2, 3);

  ann.place("default:wood", branch);
  EXPECT_EQ(world.node_name(middle), "xpanes:pane");
  EXPECT_THAT(world.builtin().get_node_drops(world.node(middle)),
              ElementsAre(world.stack("xpanes:pane_flat")));

  ann.dig(branch);
  EXPECT_EQ(world.node_name(middle), "xpanes:pane_flat");
}

}  // namespace
}  // namespace loam
