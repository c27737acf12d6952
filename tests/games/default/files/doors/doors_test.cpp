/*
 * Opens, closes, places and digs doors, trapdoors and gates, by a player's clicks, through the
 * handle from `Doors::get` or by a signal. A door is one node whose name ends in _a or _b for its
 * hinge when closed, and opening swaps the variant and turns param2. The state in the metadata
 * keeps both facts: 0 and 1 are the closed and open _a door, 2 and 3 the _b door. `shown` joins
 * name and param2, so one comparison covers both.
 */
#include "games/default/files/doors/doors.h"

#include "tests/world.h"

namespace loam {
namespace {

std::string shown(World& world, NodePos pos) {
  // Goes through int so that param2 is written as a number and not as a character.
  return cat(world.node_name(pos), ' ', int{world.node(pos).param2});
}

TEST(Doors, TwoSideBySideOpenAwayFromEachOther) {
  World world;
  auto ann = world.join("ann");
  const NodePos left{0, 1, 2}, right{1, 1, 2};
  ann.place("doors:door_wood", left);
  // The order matters: the second door finds one on its left and therefore takes the _b hinge.
  ann.place("doors:door_wood", right);

  for (const NodePos door : {left, right}) ann.rightclick(door);
  EXPECT_EQ(shown(world, left), "doors:door_wood_b 1");
  EXPECT_EQ(shown(world, right), "doors:door_wood_a 3");

  for (const NodePos door : {left, right}) EXPECT_TRUE(world.module<Doors>().get(door)->close());
  EXPECT_EQ(shown(world, left), "doors:door_wood_a 0");
  EXPECT_EQ(shown(world, right), "doors:door_wood_b 0");
  // The door is closed already, so there is nothing to do and the call reports false.
  EXPECT_FALSE(world.module<Doors>().get(left)->close());
}

TEST(Doors, EachToggleShowsTheOtherVariantAQuarterTurnOnAndBack) {
  struct Case {
    std::string_view closed;
    int facing;
    std::string_view open;
    std::string_view open_state;
  };
  // As a structure template leaves them: without a state, so closed.
  constexpr Case cases[] = {
      {"doors:door_wood_a", 0, "doors:door_wood_b 1", "1"},
      {"doors:door_wood_a", 3, "doors:door_wood_b 0", "1"},
      {"doors:door_wood_b", 2, "doors:door_wood_a 1", "3"},
      {"doors:door_wood_b", 0, "doors:door_wood_a 3", "3"},
  };
  World world;
  Doors& doors = world.module<Doors>();
  const NodePos pos{0, 1, 2};
  for (const Case& door : cases) {
    // Sets a fresh node, so the state stored by the case before must not carry over into this one.
    world.set(pos, door.closed, door.facing);
    EXPECT_FALSE(doors.get(pos)->state()) << door.closed;

    EXPECT_TRUE(doors.get(pos)->toggle());
    EXPECT_EQ(shown(world, pos), door.open);
    EXPECT_EQ(world.meta(pos).get("state"), door.open_state);
    // Opening an open door reports false and plays nothing, which is why the sounds below are just
    // one pair for each case.
    EXPECT_FALSE(doors.get(pos)->open());

    EXPECT_TRUE(doors.get(pos)->close());
    EXPECT_EQ(shown(world, pos), cat(door.closed, ' ', door.facing));
  }
  EXPECT_THAT(world.seen.sound_names(),
              ElementsAre("doors_door_open", "doors_door_close", "doors_door_open", "doors_door_close",
                          "doors_door_open", "doors_door_close", "doors_door_open", "doors_door_close"));
}

TEST(Doors, AFacingOrStateOutOfRangeLeavesTheDoorAsItIs) {
  World world;
  Doors& doors = world.module<Doors>();
  const NodePos pos{0, 1, 2};
  // A facing is 0 to 3, so 5 has no entry to turn to. The toggle must refuse before it writes a
  // state or plays a sound.
  world.set(pos, "doors:door_wood_a", 5);
  EXPECT_FALSE(doors.door_toggle(pos));
  EXPECT_EQ(world.meta(pos).get("state"), "");

  // Puts the facing right again, so that only the stored state, 6 instead of 0 to 3, is at fault.
  world.set(pos, "doors:door_wood_a", 0);
  world.meta(pos).set("state", "6");
  EXPECT_FALSE(doors.door_toggle(pos));
  EXPECT_EQ(shown(world, pos), "doors:door_wood_a 0");
  EXPECT_THAT(world.seen.sounds, IsEmpty());
}

TEST(Doors, TheHandleIsForDoorsAndTrapdoorsOnly) {
  World world;
  Doors& doors = world.module<Doors>();
  world.set({0, 1, 2}, "doors:gate_wood_closed");
  world.set({1, 1, 2}, "doors:trapdoor_open");

  EXPECT_FALSE(doors.get({0, 1, 2}));
  EXPECT_FALSE(doors.get({0, 0, 0}));
  // A position far outside the loaded area yields no handle instead of an error.
  EXPECT_FALSE(doors.get({0, 1, 20000}));
  // Unlike a door, the trapdoor tells its state by the node name alone; none was stored here.
  EXPECT_TRUE(doors.get({1, 1, 2})->state());
  EXPECT_TRUE(doors.get({1, 1, 2})->close());
  EXPECT_EQ(world.node_name({1, 1, 2}), "doors:trapdoor");
}

TEST(Doors, ADoorOrTrapdoorOnTheLeftHingesTheNewDoorOnTheRight) {
  // The last number is the stored state: a door hinged on the right starts at 2, one on the left
  // at 0. A chest on the left does not move the hinge.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"doors:trapdoor", "doors:door_wood_b 0 2"},
      {"doors:door_steel_b", "doors:door_wood_b 0 2"},
      {"default:chest", "doors:door_wood_a 0 0"},
      {"air", "doors:door_wood_a 0 0"},
  };
  for (const auto& [left, placed] : cases) {
    World world;
    auto ann = world.join("ann");
    world.set({-1, 1, 2}, left);
    ann.place("doors:door_wood", {0, 1, 2});
    EXPECT_EQ(cat(shown(world, {0, 1, 2}), ' ', world.meta({0, 1, 2}).get("state")), placed) << left;
  }
}

TEST(Doors, ADoorInHandStillOpensAChestUnlessThePlayerSneaks) {
  World world;
  auto ann = world.join("ann");
  world.set({0, 1, 2}, "default:chest");
  ann.hold("doors:door_wood");

  ann.rightclick({0, 1, 2});
  // A door placed by pointing at the chest would stand on top of it, so this is where to look.
  EXPECT_EQ(world.node_name({0, 2, 2}), "air");
  EXPECT_TRUE(ann.client().open_form());

  // The form is closed first, so the next click starts from the same situation except for
  // sneaking.
  ann.close_form();
  ann.keys({.sneak = true});
  ann.rightclick({0, 1, 2});
  EXPECT_EQ(world.node_name({0, 2, 2}), "doors:door_wood_a");
  EXPECT_EQ(ann.count("doors:door_wood"), 0);
}

TEST(Doors, InCreativeModeDoorsAndOwnedTrapdoorsStayInTheHand) {
  World world({.settings = {{"creative_mode", "true"}}});
  auto ann = world.join("ann");
  ann.place("doors:door_steel 3", {0, 1, 2});
  EXPECT_EQ(ann.count("doors:door_steel"), 3);
  ann.place("doors:trapdoor_steel 3", {1, 1, 2});
  EXPECT_EQ(ann.count("doors:trapdoor_steel"), 3);

  for (const NodePos pos : {NodePos{0, 1, 2}, NodePos{1, 1, 2}}) {
    EXPECT_EQ(world.meta(pos).get("owner"), "ann");
    EXPECT_EQ(world.meta(pos).get("infotext"), "Owned by ann");
  }
}

TEST(Doors, DoorsAndGatesStopAJumpingWalkerUntilOpened) {
  for (const char* barrier : {"doors:door_wood", "doors:gate_wood_closed"}) {
    World world;
    auto ann = world.join("ann");
    ann.place(barrier, {0, 1, 2});
    ann.look(0, 0);
    // The keys stay down for the rest of the round, so once the way is open the player walks
    // through without further input.
    ann.keys({.up = true, .jump = true});
    world.wait(3);
    EXPECT_LT(ann.pos().z, 2) << barrier;

    ann.rightclick({0, 1, 2});
    world.wait(2);
    EXPECT_GT(ann.pos().z, 3) << barrier;
  }
}

TEST(Doors, SteelObeysOnlyItsOwnerAndHandlesWithoutAPlayer) {
  for (const char* item : {"doors:door_steel", "doors:trapdoor_steel"}) {
    World world({.multiplayer = true});
    auto ann = world.join("ann"), bob = world.join("bob");
    const NodePos pos{0, 1, 2};
    ann.place(item, pos);
    // The handle is kept while the node changes between its variants, and it goes on working after
    // each swap.
    const DoorHandle door = world.module<Doors>().get(pos).value();

    bob.rightclick(pos);
    EXPECT_FALSE(door.state());
    EXPECT_FALSE(world.engine().dig_node(pos, bob));
    // The handle takes no player and so asks for no owner, although bob's click has just been
    // refused.
    EXPECT_TRUE(door.open());
    ann.rightclick(pos);
    EXPECT_FALSE(door.state());

    // This key alone lets bob dig, even though ann placed the door and was recorded as its owner.
    world.meta(pos).set("doors_owner", "bob");
    EXPECT_TRUE(world.engine().dig_node(pos, bob));
    EXPECT_EQ(world.dropped(item), 1);
  }
}

TEST(Doors, AnOwnedDoorThatNobodyPlacedIsEveryones) {
  World world({.multiplayer = true});
  auto bob = world.join("bob");
  const NodePos pos{0, 1, 2};
  const ItemStack doors = world.stack("doors:door_steel 2");

  // Calls the item's handler directly with a default `Player`, so there is no name to record as
  // owner. One door of the two is used up and the rest comes back as the new wielded stack.
  const NewWielded left = doors.def().on_place({doors, Player{}, PointedThing::at_node(pos.below(), pos)});
  EXPECT_EQ(left.value().to_string(), "doors:door_steel");
  EXPECT_EQ(world.meta(pos).get("owner"), "");
  EXPECT_EQ(world.meta(pos).get("infotext"), "Owned by ");

  bob.rightclick(pos);
  EXPECT_TRUE(world.module<Doors>().get(pos)->state());
  EXPECT_TRUE(world.engine().dig_node(pos, bob));
}

TEST(Doors, ATwoNodeDoorOfAnOlderWorldLoadsAsItsLowerHalfOnTheSameHinge) {
  // In the old names 1 and 2 mark the hinge and become _a and _b. The upper half and the hidden
  // node turn into air, as the new door is a single node.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"doors:door_dark_oak_b_1", "doors:door_pine_wood_a"},
      {"doors:door_dark_oak_b_2", "doors:door_pine_wood_b"},
      {"doors:door_steel_t_1", "air"},
      {"doors:hidden", "air"},
      {"fences:fencegate_open", "doors:gate_wood_open"},
  };
  World world;
  for (const auto& [old_name, name] : cases) {
    world.set({0, 1, 2}, old_name);
    EXPECT_EQ(world.node_name({0, 1, 2}), name) << old_name;
  }
  // The item maps to another door than the nodes do: wood here, pine wood above.
  EXPECT_EQ(world.stack("doors:door_dark_oak").name(), "doors:door_wood");
}

TEST(Doors, NeedRoomAboveButLeaveWhatWasPutThereLater) {
  World world;
  auto ann = world.join("ann");
  // Blocks the upper half of the first door, so it must not be placed at all.
  world.set({1, 2, 2}, "default:stone");
  ann.place("doors:door_wood", {1, 1, 2});
  EXPECT_EQ(world.node_name({1, 1, 2}), "air");

  for (const int x : {0, -1}) ann.place("doors:door_wood", {x, 1, 2});
  world.set({0, 2, 2}, "default:chest");
  // Replaces whatever the door keeps above itself with something of its own. Digging must not
  // remove it, but must update it, so the sand falls into the gap while the chest stays.
  world.set({-1, 2, 2}, "default:sand");
  for (const int x : {0, -1}) ann.dig({x, 1, 2});
  world.wait(2);

  EXPECT_EQ(world.node_name({0, 2, 2}), "default:chest");
  EXPECT_EQ(world.node_name({-1, 1, 2}), "default:sand");
}

TEST(Trapdoors, SwingOnTheirOwnFacingAndAlwaysDropClosed) {
  World world;
  auto ann = world.join("ann");
  const NodePos pos{0, 1, 2};
  ann.look(90, 0);
  ann.place("doors:trapdoor", pos);
  const Node closed = world.node(pos);

  ann.rightclick(pos);
  EXPECT_EQ(world.node_name(pos), "doors:trapdoor_open");
  // A door would have turned by a quarter here; the trapdoor keeps its param2 and changes only its
  // name.
  EXPECT_EQ(world.node(pos).param2, closed.param2);
  ann.dig(pos);
  EXPECT_EQ(world.dropped("doors:trapdoor"), 1);
}

TEST(Doors, WoodAndSteelFollowASignalWhileAGateFlipsAtEachOne) {
  World world({.settings = {{"lumicor.resumetime", "0"}}});
  auto ann = world.join("ann");
  world.set({1, 1, 2}, "doors:door_steel_a");
  // The owner is not the player who gives the signal, and the door opens all the same.
  world.meta({1, 1, 2}).set("owner", "bob");
  world.set({-1, 1, 2}, "doors:door_birch_wood_a");
  world.set({0, 1, 3}, "doors:gate_wood_closed");

  // The block touches both doors and the gate, so one signal reaches them together. The birch door
  // does not respond to it.
  ann.place("lumicors_materials:bluestoneblock", {0, 1, 2});
  world.wait(1);
  EXPECT_EQ(world.node_name({1, 1, 2}), "doors:door_steel_b");
  EXPECT_EQ(world.node_name({-1, 1, 2}), "doors:door_birch_wood_a");

  world.engine().dig_node({0, 1, 2}, ann);
  world.wait(1);
  EXPECT_EQ(world.node_name({1, 1, 2}), "doors:door_steel_a");
  // Losing the signal closes the steel door but does not turn the gate back, so one signal on and
  // off leaves the gate open.
  EXPECT_EQ(world.node_name({0, 1, 3}), "doors:gate_wood_open");
}

}  // namespace
}  // namespace loam
