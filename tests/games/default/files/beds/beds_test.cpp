/*
 * Puts players to bed in small worlds and checks whether the night is skipped, where they lie and
 * respawn, which form they see and what the spawn file holds. A test sets a bed and a time, has a
 * player right-click the bed and often lets some seconds pass, since the skip comes with a delay
 * unless it is forced. The outcome is read from the clock, the player, the module's sleepers and
 * spawns, and the last form sent.
 */
#include "games/default/files/beds/beds.h"

#include <algorithm>

#include "games/default/files/default/forms.h"
#include "tests/world.h"

namespace loam {
namespace {

constexpr NodePos bed{0, 1, 2};

// Sets the bed directly, without the checks of placing. Direction 1 points along x, so whoever
// lies in it is at {0.5, 1, 2}, between the cells 0 and 1.
void make_night(World& world) {
  world.set(bed, "beds:bed", 1);
  world.engine().clock.set_time_of_day(0.9);
}

TEST(Beds, PlacingChangesNothingUnlessBothCellsAreFreeAndUnprotected) {
  World world;
  auto ann = world.join("ann");
  const NodePos head = bed + NodePos{0, 0, 1};
  world.set(head, "default:grass");
  world.set(bed, "default:stone");
  ann.place("beds:bed", bed);
  world.set(bed, "air");
  // Protects the head cell alone, so a check of just the clicked cell would let the bed through.
  world.engine().protection.is_protected = [&](NodePos pos, std::string_view) { return pos == head; };
  ann.rightclick(bed.below());
  EXPECT_EQ(world.node_name(head), "default:grass");

  world.engine().protection.is_protected = [](NodePos, std::string_view) { return false; };
  ann.rightclick(bed.below());
  EXPECT_EQ(world.node_name(bed), "beds:bed");
  // The bed is one node in the foot cell; the grass in the head cell is cleared and leaves air.
  EXPECT_EQ(world.node_name(head), "air");
  EXPECT_EQ(ann.count("beds:bed"), 0);
}

TEST(Beds, ASleeperSkipsTheNightAndRespawnsThereAfterARestart) {
  World world;
  auto ann = world.join("ann");
  make_night(world);

  ann.rightclick(bed);
  // A bed cannot be dug while someone lies in it.
  EXPECT_FALSE(world.engine().dig_node(bed));
  world.wait(2);
  EXPECT_NEAR(world.engine().clock.time_of_day(), 0.23, 0.001);
  EXPECT_EQ(ann.pos(), (Vec3{0, 0.5, 0}));
  EXPECT_EQ(ann.movement_factors(), MovementFactors{});
  ann.rightclick(bed);
  EXPECT_THAT(ann.chat(), ElementsAre("You can only sleep at night."));
  // The place where she lay is on file, and the refused click by day has not changed it.
  EXPECT_EQ(world.engine().files.read("beds_spawns"), "0.5 1.0 2.0 ann\n");

  world.restart();
  ann = world.join("ann");
  ann.set_hp(0);
  ASSERT_TRUE(ann.client().respawn());
  EXPECT_EQ(ann.pos(), (Vec3{0.5, 1, 2}));
}

TEST(Beds, ASleeperLiesInTheMiddleOfBothCellsFacingAlongTheBed) {
  // The sleeper lies half a cell from {0, 1, 2} towards the head: direction 0 gives z 2.5 and
  // direction 1 gives x 0.5. A param2 of 7 lies like 7 % 4 = 3, which gives x -0.5.
  const struct {
    int param2;
    Vec3 pos;
    double yaw;
  } cases[] = {
      {0, {0, 1, 2.5}, pi},
      {1, {0.5, 1, 2}, pi / 2},
      {2, {0, 1, 1.5}, 0},
      {7, {-0.5, 1, 2}, -pi / 2},
  };
  for (const auto& row : cases) {
    World world;
    auto ann = world.join("ann");
    world.set(bed, "beds:bed", row.param2);
    world.engine().clock.set_time_of_day(0.805);

    ann.rightclick(bed);

    // Checked without a wait, because a lone sleeper's night would soon be over and she would be
    // up again.
    EXPECT_EQ(ann.pos(), row.pos) << row.param2;
    EXPECT_DOUBLE_EQ(ann.look_horizontal(), row.yaw) << row.param2;
    EXPECT_EQ(ann.animation().name, "lay");
    EXPECT_EQ(ann.movement_factors(), (MovementFactors{0, 0, 0}));
  }
}

TEST(Beds, AMajorityCanForceTheSkip) {
  World world({.multiplayer = true});
  auto ann = world.join("ann"), bob = world.join("bob");
  world.join("cay");
  make_night(world);

  ann.rightclick(bed);
  EXPECT_EQ(world.seen.forms.back().name, "beds_form");
  // One of three is no majority, so the button is missing until Bob lies down as well.
  EXPECT_THAT(world.seen.forms.back().layout, Not(HasSubstr("force")));
  bob.rightclick(bed);
  EXPECT_THAT(world.seen.forms.back().layout, HasSubstr("2 of 3 players are in bed"));
  ann.send_fields({{"force", ""}});
  // A forced skip acts at once, so no time needs to pass here.
  EXPECT_NEAR(world.engine().clock.time_of_day(), 0.23, 0.001);
  EXPECT_THAT(world.module<Beds>().sleepers, IsEmpty());

  // Bob still has "Good morning." open, and closing it must not pull him back.
  bob.set_pos({9, 0.5, 9});
  // A speed other than the usual one shows whether closing the form resets the movement.
  bob.set_movement_factors({.speed = 2});
  bob.close_form();
  EXPECT_EQ(bob.pos(), (Vec3{9, 0.5, 9}));
  EXPECT_EQ(bob.movement_factors().speed, 2);
}

TEST(Beds, TheFormPutsItsLeaveButtonAheadOfTheCountOrTheMorning) {
  World world({.multiplayer = true});
  auto ann = world.join("ann");
  make_night(world);

  ann.rightclick(bed);
  // Copied before the wait, since the morning's form then becomes the last one sent.
  const std::string counting = world.seen.forms.back().layout;
  world.wait(2);
  const std::string morning = world.seen.forms.back().layout;

  for (const auto& [layout, parts] : {
           std::pair{counting,
                     std::vector<std::string_view>{"size[8,11,true]", "no_prepend[]", gui_bg, "Leave Bed",
                                                   "1 of 1 players are in bed", "Force night skip"}},
           std::pair{morning, std::vector<std::string_view>{"size[8,11,true]", "no_prepend[]", gui_bg,
                                                            "Leave Bed", " Good morning."}},
       }) {
    std::vector<std::size_t> places;
    for (const std::string_view part : parts) places.push_back(layout.find(part));
    // Needed besides the order: npos is the largest value, so a missing last part would still
    // count as sorted.
    EXPECT_THAT(places, Not(Contains(std::string::npos))) << layout;
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << layout;
  }
}

TEST(Beds, TheForceButtonNeedsMoreThanHalfAsleep) {
  // Exactly half is not enough: 1 of 2 and 2 of 4 get no button, while 2 of 3 and 3 of 4 do.
  for (const auto& [asleep, players, offered] :
       {std::tuple{1, 2, false}, {2, 3, true}, {3, 4, true}, {2, 4, false}}) {
    World world({.multiplayer = true});
    world.engine().clock.set_time_of_day(0.805);
    std::vector<TestPlayer> everybody;
    for (int index = 0; index < players; ++index) everybody.push_back(world.join(cat("player", index)));
    for (int index = 0; index < asleep; ++index) {
      // Beds stand at x -3, -1 and 1, with a free column between neighbours.
      const NodePos own_bed{2 * index - 3, 1, 2};
      world.set(own_bed, "beds:bed");
      everybody[index].rightclick(own_bed);
    }
    EXPECT_EQ(contains(world.seen.forms.back().layout, "Force night skip"), offered)
        << asleep << " of " << players;
  }
}

TEST(Beds, WithoutNightSkipTheSleepersOnlyHearTheCountAgain) {
  for (const bool multiplayer : {false, true}) {
    World world({.multiplayer = multiplayer, .settings = {{"enable_bed_night_skip", "false"}}});
    auto ann = world.join("ann");
    make_night(world);

    ann.rightclick(bed);
    world.wait(3);

    EXPECT_NEAR(world.engine().clock.time_of_day(), 0.9, 0.01);
    EXPECT_TRUE(world.module<Beds>().sleepers.contains("ann"));
    // Alone, the player is shown no form at all; on a multiplayer server one comes on lying down
    // and another during the wait.
    EXPECT_EQ(world.seen.forms.size(), multiplayer ? 2 : 0);
    if (multiplayer) EXPECT_THAT(world.seen.forms.back().layout, Not(HasSubstr("force")));
  }
}

TEST(Beds, WithoutBedRespawnTheDeadWakeWhereTheServerPutsThem) {
  World world({.settings = {{"enable_bed_respawn", "false"}}});
  auto ann = world.join("ann");
  const Vec3 spawn = ann.pos();
  make_night(world);
  ann.rightclick(bed);
  world.wait(3);
  // Makes sure that a place was recorded, so that the respawn below ignores it because of the
  // setting and not for want of an entry.
  EXPECT_TRUE(world.module<Beds>().spawn.contains("ann"));

  ann.set_hp(0);
  ASSERT_TRUE(ann.client().respawn());
  EXPECT_EQ(ann.pos(), spawn);
}

TEST(Beds, TheSpawnFileHoldsOneDecimal) {
  World world;
  auto ann = world.join("ann");
  // A time of 0.2 still lets her lie down, unlike the 0.23 to which a skipped night leads.
  world.engine().clock.set_time_of_day(0.2);
  world.set({12, 8, -4}, "beds:bed");
  ann.set_pos({12, 8.5, -1.5});

  ann.rightclick({12, 8, -4});

  // Direction 0 puts her half a cell along z, and -4 + 0.5 = -3.5; whole numbers are written with
  // their decimal too.
  EXPECT_EQ(world.engine().files.read("beds_spawns"), "12.0 8.0 -3.5 ann\n");
}

TEST(Beds, TheNightEndsWhenTheLastOneAwakeLeaves) {
  World world({.multiplayer = true});
  auto ann = world.join("ann"), bob = world.join("bob");
  make_night(world);
  ann.rightclick(bed);

  // Bob was the one awake. Once he is gone, Ann is 1 of 1 and the night can end.
  bob.leave();
  world.wait(2);

  EXPECT_NEAR(world.engine().clock.time_of_day(), 0.23, 0.001);
}

TEST(Beds, WhoeverDiesInBedOrWalksOutOfItIsNoLongerASleeper) {
  for (const bool dies : {true, false}) {
    World world({.multiplayer = true});
    auto ann = world.join("ann"), bob = world.join("bob");
    make_night(world);
    ann.rightclick(bed);
    if (dies) {
      ann.set_hp(0);
      ASSERT_TRUE(ann.client().respawn());
    } else {
      ann.keys({.up = true});
      world.wait(0.5);
      ann.keys({});
    }
    EXPECT_EQ(ann.movement_factors(), MovementFactors{}) << dies;
    EXPECT_TRUE(world.engine().dig_node(bed)) << dies;
    // The dig that proved the bed free has removed it, so Bob needs a new one.
    world.set(bed, "beds:bed", 1);
    ann.set_pos({9, 0.5, 9});

    bob.rightclick(bed);
    world.wait(2);

    // If Ann still counted, it would be 2 of 2, the night would end and she might be moved from
    // her new place.
    EXPECT_THAT(world.seen.forms.back().layout, HasSubstr("1 of 2 players are in bed")) << dies;
    EXPECT_NEAR(world.engine().clock.time_of_day(), 0.9, 0.01) << dies;
    EXPECT_EQ(ann.pos(), (Vec3{9, 0.5, 9})) << dies;
  }
}

TEST(Beds, WhoeverGetsUpOtherwiseThanThroughTheBedStaysWhereTheyLay) {
  constexpr NodePos chair{2, 1, 2};
  const struct {
    std::string_view way;
    std::function<void(World&, TestPlayer&)> get_up;
  } ways[] = {
      {"jump",
       [](World& world, TestPlayer& ann) {
         ann.keys({.jump = true});
         world.wait(0.5);
         ann.keys({});
       }},
      {"chair", [=](World&, TestPlayer& ann) { ann.rightclick(chair); }},
  };
  for (const auto& [way, get_up] : ways) {
    // Bob stays awake, so that the night goes on.
    World world({.multiplayer = true});
    auto ann = world.join("ann");
    world.join("bob");
    make_night(world);
    world.set(chair, "kesh_furniture:default_wood_chair");
    ann.rightclick(bed);
    const Vec3 lying = ann.pos();

    get_up(world, ann);
    world.wait(1);

    EXPECT_FALSE(world.module<Beds>().sleepers.contains("ann")) << way;
    // Height is left out of the comparison, as jumping or sitting may change it.
    EXPECT_NEAR(ann.pos().x, lying.x, 0.01) << way;
    EXPECT_NEAR(ann.pos().z, lying.z, 0.01) << way;
    // The wielded item is shown again once she is up, however she got there.
    EXPECT_TRUE(ann.hud_flags().wielditem) << way;
  }
}

TEST(Beds, ADamagedSpawnFileIsReadUpToTheDamageAndKept) {
  World world;
  const auto file = world.directory() / "beds_spawns";
  // Written while the world is down. Reading stops at the second line, so Ann's place is kept,
  // Bob's intact line after it is not read, and one warning names the file.
  world.restart([&] { write_file(file, "1.0 2.0 3.0 ann\n1.0 oops\n4.0 5.0 6.0 bob\n"); });

  EXPECT_EQ(world.module<Beds>().spawn, (ByName<Vec3>{{"ann", {1, 2, 3}}}));
  EXPECT_THAT(world.seen.warnings, ElementsAre(HasSubstr("beds_spawns")));
}

}  // namespace
}  // namespace loam
