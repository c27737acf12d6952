#include "builtin/game/falling_node.h"
#include "tests/builtin/game/test_content.h"

namespace loam {
namespace {

void dig_under_a_column(World& world) {
  world.set({0, 1, 2}, "test:block");
  world.fill({{0, 2, 2}, {0, 4, 2}}, "test:sand");
  world.meta({0, 2, 2}).set("mark", "lowest");
  world.join("ann").dig({0, 1, 2});
}

TEST(Falling, AColumnFallsAndStacksUpAgainEvenAcrossARestart) {
  World world(with_test_content());
  dig_under_a_column(world);
  EXPECT_THAT(world.entities(FallingNode::type_name), SizeIs(3));

  world.restart();
  world.join("ann");
  world.wait(2);

  EXPECT_EQ(world.count({{0, 1, 2}, {0, 3, 2}}, "test:sand"), 3);
  EXPECT_EQ(world.meta({0, 1, 2}).get("mark"), "lowest");
  EXPECT_THAT(world.entities(FallingNode::type_name), IsEmpty());
}

TEST(Falling, OnAServerAColumnDropsAsItems) {
  World world(with_test_content({.multiplayer = true}));
  dig_under_a_column(world);

  EXPECT_EQ(world.dropped("test:sand"), 3);
  EXPECT_THAT(world.entities(FallingNode::type_name), IsEmpty());
}

TEST(Falling, CrushesWhatStandsWhereItLands) {
  World world(with_test_content());
  world.join("ann");
  world.set({3, 1, 0}, "test:torch", 1);
  world.set({5, 1, 0}, "test:grass");
  for (const int x : {3, 5}) {
    world.set({x, 4, 0}, "test:sand");
    world.builtin().check_for_falling({x, 4, 0});
  }
  world.wait(2);

  EXPECT_EQ(world.count({{3, 1, 0}, {5, 1, 0}}, "test:sand"), 2);
  EXPECT_EQ(world.dropped("test:torch"), 1);
  EXPECT_EQ(world.dropped("test:grass"), 0);
}

TEST(Falling, ALeveledNodeAddsToItsLike) {
  World world(with_test_content({.load = [](Game& game) {
    game.builtin.register_node(
        "test:dust", {.groups = {{"falling_node", 1}}, .paramtype2 = ParamType2::leveled, .leveled = 7});
  }}));
  world.join("ann");
  world.set({3, 1, 0}, "test:dust", 10);
  world.set({3, 4, 0}, "test:dust", 5);
  world.builtin().check_for_falling({3, 4, 0});
  world.wait(2);

  EXPECT_EQ(world.map().level({3, 1, 0}), 15);
  EXPECT_EQ(world.node_name({3, 2, 0}), "air");
}

TEST(Falling, AnAttachedNodeDropsWithItsWall) {
  World world(with_test_content());
  auto ann = world.join("ann");
  world.set({0, 2, 2}, "test:block");
  ann.hold("test:torch");
  ann.rightclick({0, 2, 2}, {1, 0, 0});

  ann.dig({0, 2, 2});

  EXPECT_EQ(world.node_name({1, 2, 2}), "air");
  EXPECT_EQ(world.dropped("test:torch"), 1);
}

}  // namespace
}  // namespace loam
