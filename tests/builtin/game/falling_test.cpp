/*
 * Checks what happens to nodes that lose their support: they turn into falling entities and become
 * nodes again where they land, or drop as items. The tests place nodes directly, which sets
 * nothing off, so a dig, a punch or a call to check_for_falling has to start the fall. Then the
 * world runs for a few seconds and the nodes, entities and dropped items are counted. Two tests
 * switch gravity off to keep a node in the air for as long as they need it.
 */
#include "builtin/game/falling_node.h"
#include "tests/builtin/game/test_content.h"

namespace loam {
namespace {

// Leaves three sand nodes at heights 2 to 4 with the support at 1 dug away. The mark is in the
// metadata of the lowest, to show whether it travels along.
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

  // No step has run since the dig, so all three are saved in flight and have to finish the fall
  // after loading.
  world.restart();
  world.join("ann");
  world.wait(2);

  EXPECT_EQ(world.count({{0, 1, 2}, {0, 3, 2}}, "test:sand"), 3);
  // The column came down by one, so the mark moved from height 2 to 1 and the order was kept.
  EXPECT_EQ(world.meta({0, 1, 2}).get("mark"), "lowest");
  EXPECT_THAT(world.entities(FallingNode::type_name), IsEmpty());
}

// The same dig in a multiplayer world makes items at once, without any falling entity.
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
  // Both sands land, but what they crush differs: the torch leaves itself as an item, the grass
  // leaves nothing.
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
  // The last argument is the param2, which holds the level for this type. 10 and 5 make 15 in the
  // lower node, so no second node is left on top.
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
  // Clicking on the side that faces x + 1 puts the torch at (1,2,2), held by the block alone.
  ann.rightclick({0, 2, 2}, {1, 0, 0});

  ann.dig({0, 2, 2});

  EXPECT_EQ(world.node_name({1, 2, 2}), "air");
  EXPECT_EQ(world.dropped("test:torch"), 1);

  // Nothing is known of a node whose type has gone, so it may well hold a torch.
  world.set({0, 2, 2}, "x:gone");
  world.set({1, 2, 2}, "test:torch", 3);
  world.builtin().check_for_falling({1, 2, 2});
  EXPECT_EQ(world.node_name({1, 2, 2}), "test:torch");
}

TEST(Falling, APunchSetsOffWhatStandsOnNothing) {
  World world(with_test_content());
  auto ann = world.join("ann");
  world.set({0, 3, 2}, "test:sand");

  // Air cannot fall, and neither can a node at a place this far off. Both calls report failure and
  // leave no entity, which the count of one below confirms.
  EXPECT_FALSE(world.builtin().spawn_falling_node({0, 5, 2}));
  EXPECT_FALSE(world.builtin().spawn_falling_node({9000, 5, 2}));
  ann.click({0, 3, 2});

  EXPECT_THAT(world.entities(FallingNode::type_name), SizeIs(1));
  world.wait(2);
  EXPECT_EQ(world.node_name({0, 1, 2}), "test:sand");
}

TEST(Falling, SinksThroughWaterUnlessItFloats) {
  World world(with_test_content({.load = [](Game& game) {
    game.builtin.register_node("test:water", {.walkable = false,
                                              .buildable_to = true,
                                              .liquid = {LiquidType::source, "test:water", "test:water"}});
    game.builtin.register_node("test:leaf", {.groups = {{"falling_node", 1}, {"float", 1}}});
  }}));
  world.join("ann");
  // Sand and leaf fall into equal pools two nodes deep. The sand takes the place of the water at
  // the bottom, while the leaf stops on the surface at height 3.
  for (const int x : {3, 5}) {
    world.fill({{x, 1, 0}, {x, 2, 0}}, "test:water");
    world.set({x, 5, 0}, x == 3 ? "test:sand" : "test:leaf");
    world.builtin().check_for_falling({x, 5, 0});
  }
  world.wait(3);

  EXPECT_EQ(world.node_name({3, 1, 0}), "test:sand");
  EXPECT_EQ(world.node_name({3, 2, 0}), "test:water");
  EXPECT_EQ(world.node_name({5, 2, 0}), "test:water");
  EXPECT_EQ(world.node_name({5, 3, 0}), "test:leaf");
  // The water that the sand replaced is gone and does not become an item.
  EXPECT_EQ(world.dropped("test:water"), 0);
}

TEST(Falling, ANodeStillInTheAirAfterFiveSecondsBecomesAnItemAndOldSavedFormsStillFall) {
  World world(with_test_content({.settings = {{"movement_gravity", "0"}}}));
  world.join("ann");
  // Without gravity the entity stays where it is put, so only its age can end it.
  const auto hanging = [&](double x, std::string_view saved) {
    return world.engine().objects.add_entity({x, 5, 0}, FallingNode::type_name, saved).entity<FallingNode>();
  };

  // Older saves hold just the node's name or a table without the inner node, and both are still
  // read. An empty text gives an entity with no node.
  EXPECT_THAT(hanging(0, "test:block")->snapshot(), HasSubstr("name = \"test:block\""));
  EXPECT_THAT(hanging(2, "return {name = \"test:tile\", param2 = 7}")->snapshot(), HasSubstr("param2 = 7"));
  EXPECT_EQ(hanging(4, "")->snapshot(), "");
  world.wait(4.9);
  EXPECT_THAT(world.entities(FallingNode::type_name), SizeIs(3));
  // This goes from 4.9 to 5.1 seconds, past the limit. The entity without a node disappears as
  // well but leaves no item.
  world.wait(0.2);

  EXPECT_THAT(world.entities(FallingNode::type_name), IsEmpty());
  EXPECT_EQ(world.dropped("test:block"), 1);
  EXPECT_EQ(world.dropped("test:tile"), 1);
}

TEST(Falling, ANodeInFlightComesBackWholeAfterARestart) {
  World world(with_test_content({.settings = {{"movement_gravity", "0"}}}));
  world.join("ann");
  world.engine().objects.add_entity(
      {0, 5, 0}, FallingNode::type_name,
      R"(return {node = {name = "test:sand", param1 = 13, param2 = 7, level = 2}, meta = {fields = {mark = "x"}}})");
  const auto in_flight = [&] {
    return world.entities(FallingNode::type_name).at(0).entity<FallingNode>()->snapshot();
  };
  // The whole text is compared across the restart, so a field that got lost or changed on the way
  // would show. The parts checked at the end make sure that it held the values to begin with.
  const std::string before = in_flight();

  world.restart();
  world.join("ann");

  EXPECT_EQ(in_flight(), before);
  for (const char* part : {"param1 = 13", "param2 = 7", "level = 2", "mark = \"x\""})
    EXPECT_THAT(before, HasSubstr(part));
}

}  // namespace
}  // namespace loam
