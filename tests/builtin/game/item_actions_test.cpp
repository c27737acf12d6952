/*
 * Drives the item actions of the built-in layer through simulated players and checks what reaches
 * the map, the inventory, the dropped entities and the log. The tests build their own World from
 * the shared test types, join players and act through them, so results come through the same hooks
 * that a definition can override. Overrides and extra types are registered on the running world
 * before the action that needs them. What leaves a hand is followed to where it ends up, so that
 * nothing is lost or doubled on the way.
 */
#include "builtin/game/dropped_item.h"
#include "tests/builtin/game/test_content.h"

namespace loam {
namespace {

TEST(Placing, GoesInFrontOfTheFaceOrIntoAReplaceableNode) {
  World world(with_test_content());
  auto ann = world.join("ann");
  world.set({2, 1, 0}, "test:grass");

  // The first block goes against a solid neighbour and fills the air in front of it. The second
  // click points at grass, which is buildable_to, so the block takes the grass's own position. Two
  // of five are used and three remain.
  ann.place("test:block 5", {0, 1, 2});
  ann.rightclick({2, 1, 0});

  EXPECT_EQ(world.node_name({0, 1, 2}), "test:block");
  EXPECT_EQ(world.node_name({2, 1, 0}), "test:block");
  EXPECT_EQ(ann.count("test:block"), 3);
  EXPECT_THAT(world.seen.log, Contains("ann places node test:block at (0,1,2)"));
}

TEST(Placing, ADugColourComesBackWithTheNewFacing) {
  World world(with_test_content());
  auto ann = world.join("ann");
  // A colorfacedir param2 holds the colour in steps of 32 and the facing below that: 96 is the
  // colour, 3 the facing. The colour has to travel through the dropped item, while the facing is
  // chosen anew when the tile is placed, giving 96 + 1.
  world.set({0, 1, 2}, "test:tile", 96 + 3);

  ann.dig({0, 1, 2});
  ann.click(world.entities(DroppedItem::type_name).at(0));
  ann.rightclick({2, 0, 0});

  EXPECT_EQ(world.node({2, 1, 0}).param2, 96 + 1);
  EXPECT_THAT(world.seen.log, Contains("facedir: 1"));
}

TEST(Placing, AnAttachedNodeNeedsSomethingWalkableToHoldIt) {
  World world(with_test_content());
  auto ann = world.join("ann");

  ann.place("test:torch 2", {0, 1, 2});
  // This click points at the torch itself, so the new one would go on top of it at (0,2,2). A
  // torch is not walkable and cannot hold another, so the node stays air and the second torch
  // stays in the hand.
  ann.rightclick({0, 1, 2});

  EXPECT_EQ(world.node({0, 1, 2}).param2, 1);
  EXPECT_EQ(world.node_name({0, 2, 2}), "air");
  EXPECT_EQ(ann.count("test:torch"), 1);
}

TEST(Placing, ARightClickHandlerComesFirstUnlessThePlayerSneaks) {
  World world(with_test_content());
  auto ann = world.join("ann");
  int clicks = 0;
  world.builtin().override_item("test:floor", [&](ItemDef& def) {
    // The comma expression counts the click and returns an empty NewWielded, which leaves the held
    // stack as it was. The later sneaking click depends on that, as it places the same block.
    def.on_rightclick = [&](const NodeClick&) { return ++clicks, NewWielded(); };
  });

  ann.place("test:block", {0, 1, 2});
  EXPECT_EQ(world.node_name({0, 1, 2}), "air");
  // Sneaking skips the floor's handler, so the same floor node now gets the block on top and the
  // count stays at 1.
  ann.keys({.sneak = true});
  ann.rightclick({0, 0, 2});
  EXPECT_EQ(world.node_name({0, 1, 2}), "test:block");
  EXPECT_EQ(clicks, 1);
}

TEST(Placing, ATurnedNodeHasItsTopOutOfThePointedFace) {
  World world(with_test_content());
  auto ann = world.join("ann");
  world.builtin().override_item("test:tile", [&](ItemDef& def) {
    // The lambda looks up rotate_node through the world at the time of use and hands it the whole
    // Use, pointed face included.
    def.on_place = [&](const Use& use) { return world.builtin().rotate_node(use); };
  });
  // The anchor hangs clear of the floor so that its six neighbours are air. Six tiles are held,
  // one for each face.
  const NodePos anchor{0, 3, 2};
  world.set(anchor, "test:block");
  ann.hold("test:tile 6");

  for (const NodePos face : six_directions) {
    ann.rightclick(anchor, face);
    // Turning the up vector by the stored facing must give the face that was clicked. Rounding
    // removes the small errors of the rotation before the exact comparison.
    EXPECT_EQ(round_to_node(turn_by_facedir({0, 1, 0}, world.node(anchor + face).param2)), face);
  }
}

TEST(Protection, StopsDiggingAndPlacingExceptForBypassHolders) {
  World world(with_test_content());
  auto ann = world.join("ann");
  world.set({0, 1, 2}, "test:block");
  // The hook protects the whole map from everyone, so only the privilege granted further down can
  // let an action through.
  world.engine().protection.is_protected = [](NodePos, std::string_view) { return true; };
  int violations = 0;
  world.builtin().register_on_protection_violation([&](NodePos, std::string_view) { ++violations; });

  ann.dig({0, 1, 2});
  ann.place("test:block", {2, 1, 0});
  // The one block left is the one set at the start: it was not dug, and the second was not placed.
  // Both refusals reached the violation callback.
  EXPECT_EQ(world.count(Box::around({0, 1, 0}, 3), "test:block"), 1);
  EXPECT_EQ(violations, 2);
  EXPECT_THAT(world.seen.log, Contains("ann tried to dig test:block at protected position (0,1,2)"));

  ann.say("/grantme protection_bypass");
  ann.dig({0, 1, 2});
  EXPECT_EQ(world.node_name({0, 1, 2}), "air");
}

TEST(Digging, ADropRuleHonoursRarityToolsAndItsMaximum) {
  World world(with_test_content());
  world.builtin().override_item("test:block", [](ItemDef& def) {
    // The leading 1 limits how many choices may yield, not how many items come out. The gem choice
    // needs a tool whose name matches the pattern, the sand choice comes up once in 4, and the
    // grass choice has no condition and catches the rest.
    def.drop =
        DropRule{1, {{.items = {"test:gem 2"}, .tools = {"~pick"}}, {{"test:sand"}, 4}, {{"test:grass"}}}};
  });
  const Node block = world.engine().types.node("test:block");

  // The pick satisfies the first choice, which uses up the maximum, so neither sand nor grass can
  // follow. Its two gems count as a single choice.
  EXPECT_THAT(world.builtin().get_node_drops(block, "x:pick_steel"), ElementsAre(world.stack("test:gem 2")));
  ByName<int> tally;
  for (int dig = 0; dig < 400; ++dig) {
    for (const ItemStack& drop : world.builtin().get_node_drops(block)) tally[drop.name()] += drop.count();
  }
  // Without a tool the gem choice is out. Sand is expected 400 / 4 = 100 times with a standard
  // deviation near 9, so 30 leaves ample room for chance. The sum is exact because a dig yields
  // either sand or grass, one item at a time.
  EXPECT_NEAR(tally["test:sand"], 100, 30);
  EXPECT_EQ(tally["test:sand"] + tally["test:grass"], 400);

  // A maximum that the first choice already passes still lets that one through, and no other.
  world.builtin().override_item("test:block", [](ItemDef& def) {
    def.drop = DropRule{0, {{{"test:sand"}}, {{"test:grass"}}}};
  });
  EXPECT_THAT(world.builtin().get_node_drops(block), ElementsAre(world.stack("test:sand")));
}

TEST(Digging, AToolBreaksWithItsSoundAndStillYieldsTheDrop) {
  World world(with_test_content());
  auto ann = world.join("ann");
  world.builtin().register_node(":x:rock", {.groups = {{"cracky", 1}}});
  world.builtin().register_tool(
      ":x:pick",
      {.tool_capabilities = ToolCapabilities{.groupcaps = {{"cracky", {0.1}, 20}}}, .break_sound = "snap"});
  world.set({0, 1, 2}, "x:rock");
  // 65535 is the highest wear a stack can carry, so the wear from this one dig breaks the pick.
  // The drop must still come, although the tool is gone by the end of the dig.
  ann.hold("x:pick 1 65535");

  ann.dig({0, 1, 2});

  EXPECT_TRUE(ann.wielded_item().empty());
  EXPECT_THAT(world.seen.sound_names(), Contains("snap"));
  EXPECT_EQ(world.dropped("x:rock"), 1);
}

TEST(Digging, InCreativeModeTheToolKeepsItsEdgeAndTheDropsGoIntoMain) {
  World world(with_test_content({.settings = {{"creative_mode", "true"}}}));
  auto ann = world.join("ann");
  world.builtin().register_node(":x:rock", {.groups = {{"cracky", 1}}, .drop = "test:gem 70"});
  world.builtin().register_tool(
      ":x:pick", {.tool_capabilities = ToolCapabilities{.groupcaps = {{"cracky", {0.1}, 20}}}});
  world.set({0, 1, 2}, "x:rock");
  // With two slots, one taken by the pick, a single slot is left for the drops. It holds 64 of the
  // 70 gems and the other 6 fall to the ground.
  ann.inventory().set_size("main", 2);
  ann.hold("x:pick 1 100");

  ann.dig({0, 1, 2});

  EXPECT_EQ(ann.wielded_item().wear(), 100);
  EXPECT_EQ(ann.count("test:gem"), 64);
  EXPECT_EQ(world.dropped("test:gem"), 6);
  EXPECT_THAT(world.seen.log, Contains("ann digs x:rock at (0,1,2)"));
}

TEST(Dropping, OnlyWhatWasDroppedLeavesItsSlot) {
  World world(with_test_content());
  auto ann = world.join("ann");
  ann.give("test:gem 7");

  // Neither position can take a dropped item, so both calls must leave the seven gems in their
  // slot. Emptying the slot before the drop has succeeded would lose them.
  world.builtin().drop_list(ann.inventory(), "main", {}, {5000, 0, 0});
  world.builtin().drop_list(ann.inventory(), "main", {}, {0, 0, 31000.5});
  EXPECT_EQ(ann.count("test:gem"), 7);

  ann.look(0, 0);
  ASSERT_TRUE(ann.client().drop());
  const ObjectRef item = world.entities(DroppedItem::type_name).at(0);
  EXPECT_EQ(ann.count("test:gem"), 0);
  // At yaw 0 the player looks along +z, so the item leaves forwards at 4 and upwards at 2.
  EXPECT_EQ(item.velocity(), (Vec3{0, 2, 4}));
  EXPECT_EQ(item.entity<DroppedItem>()->dropped_by, "ann");
}

TEST(Eating, GivesTheBowlBackAndADeadlyMealDoublesNothing) {
  World world(with_test_content());
  Builtin& builtin = world.builtin();
  builtin.register_craftitem(":x:stew", {.on_use = builtin.item_eat(-8, "test:gem")});
  // The handler empties the main list in the middle of the deadly meal. Writing the eater's old
  // stack back afterwards would bring the stews back into the hand although they already lie on
  // the ground.
  builtin.register_on_dieplayer(
      [&](Player dead) { builtin.drop_list(dead.inventory(), "main", {}, dead.pos()); });
  auto ann = world.join("ann");

  ann.hold("x:stew");
  ann.click();
  EXPECT_EQ(ann.wielded_item().name(), "test:gem");
  EXPECT_EQ(ann.hp(), 12);

  // Health goes from 12 to 4 with the first meal and to 0 with the second. Five stews less two
  // eaten leave three to drop, and the two meals give two gems.
  ann.hold("x:stew 5");
  ann.click();
  ann.click();
  EXPECT_EQ(ann.hp(), 0);
  EXPECT_TRUE(ann.inventory().is_empty("main"));
  EXPECT_EQ(world.dropped("x:stew"), 3);
  EXPECT_EQ(world.dropped("test:gem"), 2);
}

TEST(Throwing, FallsByTheGravityOfTheMomentAndSlowsAlongItsFlight) {
  World world(with_test_content());
  auto ann = world.join("ann");
  ann.look(90, 0);
  // Gravity is changed after the world has started and just before the throw, so the item must
  // read the setting at launch.
  world.engine().settings.set("movement_gravity", "5");

  const ObjectRef thrown = world.builtin().item_throw("test:gem", ann, {.speed = 10});

  EXPECT_EQ(thrown.entity_name(), "__builtin:throwing_item");
  EXPECT_EQ(thrown.properties().textures, std::vector<std::string>{"test:gem"});
  // Yaw 90 points along -x, hence a velocity of -10. The slowing acts against the flight and is
  // therefore positive on x. Both come from trigonometry on the angle and are compared with a
  // tolerance.
  EXPECT_NEAR(thrown.velocity().x, -10, 1e-9);
  EXPECT_NEAR(thrown.acceleration().x, 3, 1e-9);
  EXPECT_EQ(thrown.acceleration().y, -5);
  EXPECT_EQ(thrown.pos(), (Vec3{0, 2, 0}));
}

TEST(Throwing, StopsBeforeAWallOrAtAnotherPlayerAndOutlivesNoRestart) {
  World world(with_test_content({.multiplayer = true}));
  auto ann = world.join("ann");
  std::vector<Impact> impacts;
  const Throw launch{.on_impact = [&](const Impact& impact) { impacts.push_back(impact); }};
  world.fill({{-1, 1, 3}, {1, 3, 3}}, "test:block");
  ann.look(0, 0);

  world.builtin().item_throw("test:gem", ann, launch);
  world.wait(0.5);
  ASSERT_THAT(impacts, SizeIs(1));
  // Nodes are centred on whole coordinates, so the wall at z = 3 begins at 2.5, and the impact is
  // reported one node short of that. No object was struck, so hit is empty.
  EXPECT_NEAR(impacts[0].pos.z, 1.5, 0.01);
  EXPECT_FALSE(impacts[0].hit);

  auto bob = world.join("bob");
  bob.set_pos({-5, 0.5, 0});
  ann.look(90, 0);
  world.builtin().item_throw("test:gem", ann, launch);
  // The thrower leaves while the item is in flight. The impact callback must still run and name
  // bob as hit, but its reference to the thrower is empty by then.
  ann.leave();
  world.wait(0.5);
  ASSERT_THAT(impacts, SizeIs(2));
  EXPECT_EQ(impacts[1].hit, bob);
  EXPECT_FALSE(impacts[1].thrower);

  // A name without a registered type yields an empty reference, not an entity. The gem thrown next
  // is in flight when the world restarts, and it must not be saved with the world.
  EXPECT_FALSE(world.builtin().item_throw("x:nothing", bob));
  EXPECT_TRUE(world.builtin().item_throw("test:gem", bob));
  world.restart();
  world.join("bob");
  EXPECT_THAT(world.entities("__builtin:throwing_item"), IsEmpty());
}

}  // namespace
}  // namespace loam
