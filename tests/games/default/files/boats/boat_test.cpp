/*
 * Sails a boat along a walled canal and checks how it is launched, steered, left, picked up,
 * broken and saved. The fixture builds the canal, and launch() puts Ann back on the bank and a new
 * boat on the water. The boat member is a handle that tests false once the entity is gone, which
 * several tests use to see the end of a voyage.
 */
#include "games/default/files/boats/boats.h"
#include "tests/world.h"

namespace loam {
namespace {

/// A canal runs along +z from beside Ann to a wall at z = 45. She has put a boat on it.
class Canal : public testing::Test {
 protected:
  Canal() {
    // The stone goes in first and the water is then cut into it, which leaves walls one node
    // thick. In the other order the stone would replace the water.
    world.fill({{0, -1, -4}, {8, 0, 45}}, "default:stone");
    world.fill({{1, 0, -3}, {7, 0, 44}}, "default:water_source");
    ann.look(0, 0);
    launch();
  }

  void launch() {
    ann.set_pos({0, 0.5, 0});
    ann.hold(boat_name);
    ann.rightclick(NodePos{3, 0, 0});
    boat = world.entities(boat_name).back();
  }

  // Must be declared before ann, whose initialiser joins this world.
  World world{{.multiplayer = true}};
  TestPlayer ann = world.join("ann");
  ObjectRef boat;
};

TEST_F(Canal, ABoatGoesOntoWaterOnly) {
  EXPECT_EQ(boat.pos(), (Vec3{3, 0.5, 0}));
  EXPECT_EQ(ann.count(boat_name), 0);
  ann.hold(boat_name);
  ann.rightclick(NodePos{-1, 0, 0});
  EXPECT_EQ(ann.count(boat_name), 1);
  EXPECT_THAT(world.entities(boat_name), SizeIs(1));
}

TEST_F(Canal, ACruisingBoatReachesFiveNodesASecondAndBreaksOnTheWall) {
  ann.rightclick(boat);
  // Both keys together switch cruise on but do not move the boat. It gathers speed by itself after
  // they are released.
  ann.keys({.up = true, .down = true});
  world.step(2);
  EXPECT_EQ(boat.velocity(), Vec3{});
  ann.keys({});
  world.wait(9);
  EXPECT_NEAR(boat.velocity().z, 5, 0.15);
  EXPECT_THAT(ann.chat(), Contains("[boats] Cruise on").Times(1));

  ASSERT_TRUE(world.wait_until([&] { return !boat; }, 3));
  EXPECT_EQ(world.dropped("default:wood"), 3);
  EXPECT_FALSE(world.module<PlayerApi>().player_attached[ann.name()]);
}

TEST_F(Canal, TheRudderWorksTheOtherWayInReverse) {
  ann.rightclick(boat);
  ann.keys({.left = true});
  world.wait(1);
  EXPECT_NEAR(boat.yaw(), 0.9, 1e-9);
  // The same rudder held for the same second turns the boat by 0.9 the other way, back to 0.
  ann.keys({.down = true, .left = true});
  world.wait(1);
  EXPECT_NEAR(boat.yaw(), 0, 1e-9);
  EXPECT_LT(boat.velocity().z, -1.5);
}

TEST_F(Canal, ABoatRisesToTheSurfaceAndDoesNotRunOnLand) {
  world.fill({{0, -5, -4}, {8, -1, 4}}, "default:stone");
  // Deepens the canal around the boat, down to y = -4, so that it can start below the surface
  // while sinking.
  world.fill({{1, -4, -3}, {7, -1, 3}}, "default:water_source");
  boat.set_pos({3, -3, 0});
  boat.set_velocity({0, -1, 0});
  EXPECT_TRUE(world.wait_until([&] { return boat.pos().y == 0.5 && boat.velocity() == Vec3{}; }, 20));

  ann.rightclick(boat);
  boat.set_pos({-5, 0.9, 0});
  ann.keys({.up = true});
  world.wait(2);
  // On land the up key gets it almost nowhere in two seconds.
  EXPECT_LT(boat.pos().z, 0.3);
}

TEST_F(Canal, ABoatThatWasPickedUpDoesNothingMore) {
  const TestPlayer bob = world.join("bob");
  ann.rightclick(boat);
  bob.click(boat);
  EXPECT_EQ(boat.hp(), 10);

  ann.click(boat);
  ann.click(boat);
  bob.rightclick(boat);
  EXPECT_FALSE(bob.parent());
  // The extra clicks on the boat must not hand it out twice: the two players hold one between
  // them.
  EXPECT_EQ(ann.count(boat_name) + bob.count(boat_name), 1);

  world.restart();
  world.join_with_kit("ann");
  EXPECT_THAT(world.entities(boat_name), IsEmpty());
}

TEST_F(Canal, HoweverTheVoyageEndsTheRiderIsFree) {
  const std::function<void()> endings[] = {
      [&] { ann.rightclick(boat); },
      [&] { ann.click(boat); },
      [&] {
        // Uses up the 10 hit points of the boat in one punch.
        boat.punch({.tool = ToolCapabilities{.damage_groups = {{"fleshy", 10}}}});
      },
      [&] { world.engine().objects.clear(Objects::Clearing::quick); },
      [&] {
        ann.leave();
        ann = world.join("ann");
      },
  };
  for (const auto& end : endings) {
    // Each ending needs a fresh boat, as one before it may have removed the last.
    launch();
    ann.rightclick(boat);
    ASSERT_TRUE(world.module<PlayerApi>().player_attached[ann.name()]);
    end();
    world.wait(0.3);
    EXPECT_FALSE(ann.parent());
    EXPECT_FALSE(world.module<PlayerApi>().player_attached[ann.name()]);
    EXPECT_EQ(ann.animation().name, "stand");
  }
}

TEST_F(Canal, ABoatThatIsLeftAloneTurnsIntoAnItem) {
  ann.set_pos({-10, 0.5, 0});
  // 59 seconds are too short and 61 are enough, so the boat gives up at about a minute.
  world.wait(59);
  EXPECT_TRUE(boat);
  world.wait(2);
  EXPECT_FALSE(boat);
  EXPECT_EQ(world.dropped(boat_name), 1);
}

TEST_F(Canal, OnlyAFiniteSavedSpeedIsTakenUp) {
  // The saved text is a speed. One that is not a number, or that overflows a double like 1e999,
  // starts the boat at 0.
  for (const auto& [saved, speed] :
       {std::pair{"-2.5", "-2.5"}, {"nan", "0"}, {"1e999", "0"}, {"return {}", "0"}}) {
    EXPECT_EQ(world.engine().objects.add_entity({3, 0.5, 5}, boat_name, saved).entity()->snapshot(), speed);
  }
}

}  // namespace
}  // namespace loam
