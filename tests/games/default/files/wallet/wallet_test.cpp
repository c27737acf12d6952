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
  EXPECT_EQ(world.node_name(wall), "wallet:wallmossy_16");
  ann.dig(wall.above());
  EXPECT_EQ(world.node_name(wall), "wallet:wallmossy_5");

  ann.dig(wall);
  EXPECT_EQ(world.dropped("wallet:wallmossy"), 1);
}

}  // namespace
}  // namespace loam
