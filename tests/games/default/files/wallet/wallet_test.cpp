/*
 * Places and digs nodes around walls and reads each wall's shape from the number that ends its
 * node name. A node at +x adds 1, one at +z adds 2 and one at -x adds 4, while a wall with nothing
 * at its sides is 15.
 */
#include "games/default/files/wallet/wallet.h"

#include "tests/world.h"

namespace loam {
namespace {

TEST(Wall, ReshapesAsItsNeighboursComeAndGo) {
  World world;
  auto ann = world.join("ann");
  const std::vector<std::string> cobbles(3, "default:cobble");
  EXPECT_EQ(ann.craft({cobbles, cobbles}).to_string(), "wallet:wall 6");
  const NodePos wall{0, 1, 2};

  ann.place("wallet:wallmossy", wall);
  EXPECT_EQ(world.node_name(wall), "wallet:wallmossy_15");
  ann.place("wallet:wall", {1, 1, 2});
  EXPECT_EQ(world.node_name(wall), "wallet:wallmossy_1");
  ann.place("default:dirt", {-1, 1, 2});
  EXPECT_EQ(world.node_name(wall), "wallet:wallmossy_5");
  ann.place("default:dirt", wall.above());
  // A node on top turns the straight shape 5 into 16, and digging it brings 5 back.
  EXPECT_EQ(world.node_name(wall), "wallet:wallmossy_16");
  ann.dig(wall.above());
  EXPECT_EQ(world.node_name(wall), "wallet:wallmossy_5");

  ann.dig(wall);
  // The drop goes by the plain name, without a shape number.
  EXPECT_EQ(world.dropped("wallet:wallmossy"), 1);
}

TEST(Wall, OnlyTheWallsBesideAndBelowAChangeAreReshaped) {
  World world;
  auto ann = world.join("ann");
  const NodePos corner{0, 1, 2};
  ann.place("wallet:wall", corner);
  ann.place("default:stone", {1, 1, 2});
  ann.place("default:stone", {0, 1, 3});
  ann.place("default:stone", corner.above());
  // +x gives 1 and +z gives 2; at a corner the stone on top changes nothing.
  EXPECT_EQ(world.node_name(corner), "wallet:wall_3");

  // Set without the place callbacks, so in a shape that any update would change.
  const NodePos two_away{4, 1, 2}, above_change{2, 2, 2};
  world.set(two_away, "wallet:wall_0");
  world.set(above_change, "wallet:wall_0");
  ann.place("default:stone", {2, 1, 2});
  EXPECT_EQ(world.node_name(two_away), "wallet:wall_0");
  EXPECT_EQ(world.node_name(above_change), "wallet:wall_0");

  // No callback runs for set, so the update is called directly; -x adds 4 to the 3.
  world.set({-1, 1, 2}, "gone:block");
  world.module<Wallet>().update_wall(corner);
  EXPECT_EQ(world.node_name(corner), "wallet:wall_7") << "a node of no registered type counts as walkable";
}

}  // namespace
}  // namespace loam
