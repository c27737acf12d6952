/*
 * Seats a player on a chair and a bench and checks position, pose, view and movement, then looks
 * at how furniture is crafted and falls. A right-click sits the player down, and a movement key or
 * a second right-click ends it. Sitting sets the movement factors to zero, so standing up has to
 * restore them.
 */
#include "tests/world.h"

namespace loam {
namespace {

TEST(Furniture, ASeatHoldsAPlayerUntilAMovementKey) {
  World world;
  auto ann = world.join("ann");
  world.wait(1);
  ann.place("kesh_furniture:default_wood_chair", {0, 1, 2});

  ann.rightclick({0, 1, 2});
  // Sneaking does not count as a movement key, so the player stays seated. The down key does, and
  // the player then walks back from z = 2 to below 1.
  ann.keys({.sneak = true});
  world.wait(1);
  EXPECT_EQ(ann.pos(), (Vec3{0, 1, 2}));
  EXPECT_EQ(ann.animation().name, "sit");

  ann.keys({.down = true});
  world.wait(1);
  EXPECT_LT(ann.pos().z, 1);
  EXPECT_EQ(ann.eye_offset(), EyeOffset{});
}

TEST(Furniture, ASecondClickStandsThePlayerUpWhereTheySit) {
  World world;
  auto ann = world.join("ann");
  world.wait(1);
  ann.place("kesh_furniture:default_birch_wood_bench", {0, 1, 2});
  ann.place("kesh_furniture:default_birch_wood_table", {1, 1, 2});

  // A table is no seat, so clicking it must leave movement as it was.
  ann.rightclick({1, 1, 2});
  EXPECT_EQ(ann.movement_factors(), MovementFactors{});
  ann.rightclick({0, 1, 2});
  EXPECT_EQ(ann.movement_factors(), (MovementFactors{0, 0, 0}));
  ann.rightclick({0, 1, 2});
  world.wait(1);
  EXPECT_EQ(ann.pos(), (Vec3{0, 1, 2}));
  EXPECT_EQ(ann.movement_factors(), MovementFactors{});
  EXPECT_EQ(ann.animation().name, "stand");
}

TEST(Furniture, IsNoLongerPlanksAndFallsWithWhatHoldsIt) {
  World world;
  auto ann = world.join("ann");
  const ItemStack chair = world.stack("kesh_furniture:default_wood_chair");
  EXPECT_EQ(chair.def().description, "Wooden Chair");
  EXPECT_EQ(chair.group("wood"), 0);
  const std::string bench = "kesh_furniture:default_birch_wood_bench";
  EXPECT_EQ(ann.craft({{bench, bench}}).to_string(), "kesh_furniture:default_birch_wood_tiny_table");

  ann.place("default:dirt", {0, 1, 2});
  ann.place("kesh_furniture:default_wood_table", {0, 2, 2});
  // With the dirt gone the table drops one cell, from y = 2 to 1; the wait gives it time to land.
  ann.dig({0, 1, 2});
  world.wait(2);
  EXPECT_EQ(world.node_name({0, 1, 2}), "kesh_furniture:default_wood_table");
}

}  // namespace
}  // namespace loam
