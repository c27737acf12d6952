/*
 * Works levers, buttons, plates, solar panels, delayers and note blocks, and judges them by the
 * lamp, wire, door or sound they drive. Each test builds a small circuit in a fresh world, acts
 * through a player or the map, then waits or settles before it reads the outcome. Where timing
 * matters, steps or passes are counted one by one instead.
 */
#include "games/default/files/doors/doors.h"
#include "tests/games/default/files/bluestone/circuit_world.h"

namespace loam {
namespace {

using namespace circuit_parts;

const std::string delayer = "lumicors_delayer:delayer_off_1";

TEST(CircuitDevices, ALeverLightsALampOverAStepAndThroughADelayer) {
  CircuitWorld world;
  auto ann = world.join("ann");
  world.build({0, 1, 2}, lever, facing_east);
  world.set({2, 1, 2}, "default:stone");
  // The wires climb over the stone and down again, joined as diagonal neighbours: (1,1,2),
  // (2,2,2), (3,1,2).
  for (NodePos pos : {NodePos{1, 1, 2}, {2, 2, 2}, {3, 1, 2}}) world.build(pos, wire);
  world.build({4, 1, 2}, delayer);
  world.build({5, 1, 2}, lamp);
  world.build({4, 1, 3}, lamp);

  ann.rightclick({0, 1, 2});
  world.settle();
  EXPECT_EQ(world.node({0, 1, 2}).param2, facing_east);
  EXPECT_EQ(world.node_name({5, 1, 2}), lit_lamp);
  EXPECT_EQ(world.node_name({4, 1, 3}), lamp);

  ann.click({0, 1, 2});
  world.settle();
  EXPECT_EQ(world.node_name({5, 1, 2}), lamp);
  EXPECT_THAT(world.seen.sound_names(), Contains("lumicors_lever").Times(2));
}

TEST(CircuitDevices, AButtonPopsASecondAfterTheFirstPress) {
  CircuitWorld world;
  auto ann = world.join("ann");
  world.build({0, 1, 2}, "lumicors_button:button_wood_off", facing_east);
  world.build({1, 1, 2}, lamp);

  ann.click({0, 1, 2});
  world.wait(0.7);
  ann.click({0, 1, 2});
  EXPECT_EQ(world.node_name({1, 1, 2}), lit_lamp);

  // Now 1.1 seconds after the first press but only 0.4 after the second, so a press that restarted
  // the count would leave the button in.
  world.wait(0.4);
  EXPECT_EQ(world.node_name({0, 1, 2}), "lumicors_button:button_wood_off");
  world.settle();
  EXPECT_EQ(world.node_name({1, 1, 2}), lamp);
}

TEST(CircuitDevices, APlateFeelsOnlyWhatStandsOnItButHoldsForAnythingNear) {
  CircuitWorld world;
  auto ann = world.join("ann");
  const NodePos plate{4, 1, 0};
  world.build(plate, "lumicors:pressure_plate_stone");
  world.build({5, 1, 0}, lamp);
  const auto lit_with_ann_at = [&](Vec3 pos) {
    // Puts her back and stops her at every step, so that falling cannot carry her off the height
    // being tried.
    for (int step = 0; step < 14; ++step) {
      ann.set_pos(pos);
      ann.set_velocity({});
      world.step();
    }
    return world.is_on({5, 1, 0});
  };

  // A height of 1.5 gives false here and true in the third check: it is too high to press the
  // plate, but near enough to keep a pressed one down.
  EXPECT_FALSE(lit_with_ann_at({4, 1.5, 0}));
  EXPECT_TRUE(lit_with_ann_at({4, 0.6, 0}));
  EXPECT_TRUE(lit_with_ann_at({4, 1.5, 0}));
  EXPECT_FALSE(lit_with_ann_at({0, 0.5, 0}));
}

TEST(CircuitDevices, APlateOpensTheDoorsThatAnswerSignalsWhoeverOwnsThem) {
  CircuitWorld world({.multiplayer = true});
  auto ann = world.join("ann");
  auto bob = world.join("bob");
  const NodePos plate{2, 1, 0}, door{3, 1, 0};
  world.build(plate, "lumicors:pressure_plate_stone");
  const auto is_open_with_bob_at = [&](Vec3 pos) {
    bob.set_pos(pos);
    world.wait(1.5);
    return world.module<Doors>().get(door)->state();
  };

  for (const std::string kind : {"door_wood", "door_steel", "trapdoor", "trapdoor_steel", "door_pine_wood"}) {
    world.set(door, "air");
    ann.place("doors:" + kind, door);
    // Bob did not place the door, yet the steel kinds open for him too; only door_pine_wood stays
    // shut.
    EXPECT_EQ(is_open_with_bob_at({2, 0.6, 0}), kind != "door_pine_wood") << kind;
    EXPECT_FALSE(is_open_with_bob_at({-3, 0.5, 0})) << kind;
  }
}

TEST(CircuitDevices, ASolarPanelFollowsTheLight) {
  CircuitWorld world;
  auto ann = world.join("ann");
  ann.place("lumicors:solarpanel", {2, 1, 2});
  world.build({3, 1, 2}, lamp);
  EXPECT_TRUE(world.wait_until([&] { return world.is_on({3, 1, 2}); }, 4));

  // The lamp would keep the panel lit.
  world.set({3, 1, 2}, "air");
  world.build({3, 1, 2}, wire);
  world.engine().clock.set_time_of_day(0);
  // No step has run since the build, so the wire took the panel's power as it was placed, and the
  // dark has not been noticed yet.
  EXPECT_TRUE(world.is_on({3, 1, 2}));
  EXPECT_TRUE(world.wait_until([&] { return !world.is_on({3, 1, 2}); }, 4));
}

TEST(CircuitDevices, AShortPulseComesOutOfASlowDelayerWhole) {
  CircuitWorld world;
  auto ann = world.join("ann");
  world.build({1, 1, 2}, delayer);
  world.build({2, 1, 2}, lamp);
  for (int punch = 0; punch < 7; ++punch) ann.click({1, 1, 2});
  ASSERT_EQ(world.node_name({1, 1, 2}), "lumicors_delayer:delayer_off_4");
  world.settle();

  std::string shown;
  world.build({0, 1, 2}, power_block);
  for (int pass = 1; pass <= 12; ++pass) {
    // The source feeds the delayer for passes 1 and 2 and is gone before pass 3; the lamp then
    // burns for two passes as well, 9 and 10.
    if (pass == 3) world.set({0, 1, 2}, "air");
    world.pass();
    shown += world.is_on({2, 1, 2}) ? '#' : '.';
  }
  // Two passes to the delayer, five to count a second down, one to announce, one to the lamp.
  EXPECT_EQ(shown, "........##..");
}

TEST(CircuitDevices, ASignalCaughtInADelayerArrivesAfterTheRestart) {
  CircuitWorld world;
  world.build({1, 1, 2}, "lumicors_delayer:delayer_off_4");
  world.build({2, 1, 2}, lamp);
  world.build({0, 1, 2}, power_block);
  // Enough passes for the signal to enter the delayer, too few for it to come out.
  world.pass(3);

  world.restart();
  EXPECT_EQ(world.node_name({2, 1, 2}), lamp);
  world.settle();
  EXPECT_EQ(world.node_name({2, 1, 2}), lit_lamp);
}

TEST(CircuitDevices, ANoteBlockSoundsOncePerSignalAsPunchesAndTheNodeBelowChoose) {
  CircuitWorld world;
  auto ann = world.join("ann");
  const NodePos pos{0, 2, 2};
  world.build(pos, "lumicors:noteblock", 10);
  world.build({1, 2, 2}, power_block);
  world.settle();
  for (const char* below : {"default:steelblock", "default:stone", "air"}) {
    world.set(pos.below(), below);
    ann.click(pos);
  }
  world.set(pos, "lumicors:noteblock", 12);
  world.build({-1, 2, 2}, power_block);
  world.settle();

  std::vector<std::string> notes = world.seen.sound_names();
  // With other sounds dropped, four notes and one warning account for the two signals and three
  // punches, so each was answered exactly once.
  std::erase_if(notes, [](const std::string& name) { return !contains(name, "noteblock"); });
  EXPECT_THAT(notes, ElementsAre("lumicors_noteblock_b", "lumicors_noteblock_c2", "lumicors_noteblock_kick",
                                 "lumicors_noteblock_d"));
  EXPECT_THAT(world.seen.warnings, ElementsAre(HasSubstr("No soundname found")));
}

}  // namespace
}  // namespace loam
