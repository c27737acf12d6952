#include "games/default/files/doors/doors.h"

#include "tests/world.h"

namespace loam {
namespace {

std::string shown(World& world, NodePos pos) {
  return cat(world.node_name(pos), ' ', int{world.node(pos).param2});
}

TEST(Doors, TwoSideBySideOpenAwayFromEachOther) {
  World world;
  auto ann = world.join("ann");
  const NodePos left{0, 1, 2}, right{1, 1, 2};
  ann.place("doors:door_wood", left);
  ann.place("doors:door_wood", right);

  for (const NodePos door : {left, right}) ann.rightclick(door);
  EXPECT_EQ(shown(world, left), "doors:door_wood_b 1");
  EXPECT_EQ(shown(world, right), "doors:door_wood_a 3");

  for (const NodePos door : {left, right}) EXPECT_TRUE(world.module<Doors>().get(door)->close());
  EXPECT_EQ(shown(world, left), "doors:door_wood_a 0");
  EXPECT_EQ(shown(world, right), "doors:door_wood_b 0");
  EXPECT_FALSE(world.module<Doors>().get(left)->close());
}

TEST(Doors, DoorsAndGatesStopAJumpingWalkerUntilOpened) {
  for (const char* barrier : {"doors:door_wood", "doors:gate_wood_closed"}) {
    World world;
    auto ann = world.join("ann");
    ann.place(barrier, {0, 1, 2});
    ann.look(0, 0);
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
    const DoorHandle door = world.module<Doors>().get(pos).value();

    bob.rightclick(pos);
    EXPECT_FALSE(door.state());
    EXPECT_FALSE(world.engine().dig_node(pos, bob));
    EXPECT_TRUE(door.open());
    ann.rightclick(pos);
    EXPECT_FALSE(door.state());

    world.meta(pos).set("doors_owner", "bob");
    EXPECT_TRUE(world.engine().dig_node(pos, bob));
    EXPECT_EQ(world.dropped(item), 1);
  }
}

TEST(Doors, NeedRoomAboveButLeaveWhatWasPutThereLater) {
  World world;
  auto ann = world.join("ann");
  world.set({1, 2, 2}, "default:stone");
  ann.place("doors:door_wood", {1, 1, 2});
  EXPECT_EQ(world.node_name({1, 1, 2}), "air");

  ann.rightclick({0, 0, 2});
  world.set({0, 2, 2}, "default:chest");
  ann.dig({0, 1, 2});
  EXPECT_EQ(world.node_name({0, 2, 2}), "default:chest");
}

TEST(Doors, WoodAndSteelFollowASignalWhileAGateFlipsAtEachOne) {
  World world({.settings = {{"lumicor.resumetime", "0"}}});
  auto ann = world.join("ann");
  world.set({1, 1, 2}, "doors:door_steel_a");
  world.meta({1, 1, 2}).set("owner", "bob");
  world.set({-1, 1, 2}, "doors:door_birch_wood_a");
  world.set({0, 1, 3}, "doors:gate_wood_closed");

  ann.place("lumicors_materials:bluestoneblock", {0, 1, 2});
  world.wait(1);
  EXPECT_EQ(world.node_name({1, 1, 2}), "doors:door_steel_b");
  EXPECT_EQ(world.node_name({-1, 1, 2}), "doors:door_birch_wood_a");

  world.engine().dig_node({0, 1, 2}, ann);
  world.wait(1);
  EXPECT_EQ(world.node_name({1, 1, 2}), "doors:door_steel_a");
  EXPECT_EQ(world.node_name({0, 1, 3}), "doors:gate_wood_open");
}

}  // namespace
}  // namespace loam
