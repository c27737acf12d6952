/*
 * Lights flames with a flint or by setting nodes and follows them as they spread, burn out, are
 * quenched and make sounds. Slow processes are awaited with an upper limit in seconds, and what
 * was heard is read from the world's record of sounds. Each case builds its own world, because the
 * settings that allow or forbid fire are given on creation.
 */
#include "games/default/files/fire/fire.h"

#include "tests/world.h"

namespace loam {
namespace {

constexpr NodePos ahead{0, 1, 3};

TEST(Fire, SpreadsOverAWallBurnsItDownAndGoesOut) {
  // Half-second steps keep the long waits below to fewer steps, and mobs are switched off so that
  // they cannot interfere.
  World world({.settings = {{"dedicated_server_step", "0.5"}, {"mobs_spawn", "false"}}});
  auto ann = world.join("ann");
  const Box wall{{-1, 1, 3}, {1, 2, 3}}, around = Box::around(ahead, 4);
  world.fill(wall, "default:wood");
  ann.hold("fire:flint_and_steel");

  ann.click(ahead, {0, 0, -1});
  EXPECT_EQ(world.node_name({0, 1, 2}), "fire:basic_flame");
  ann.set_pos({0, 0.5, -8});

  // The three waits follow the life of the fire: more than one flame near the wall, then no wood
  // left, then at most 61 seconds until the last flame is gone.
  EXPECT_TRUE(world.wait_until([&] { return world.count(around, "group:igniter") > 1; }, 500));
  EXPECT_TRUE(world.wait_until([&] { return world.count(wall, "default:wood") == 0; }, 2000));
  EXPECT_TRUE(world.wait_until([&] { return world.count(around, "group:igniter") == 0; }, 61));
}

TEST(Fire, ServersHaveNoneUnlessTheyAskForIt) {
  for (const bool asked : {false, true}) {
    WorldOptions options{.multiplayer = true};
    // The first round leaves the setting out instead of making it false, so it is the multiplayer
    // default that gets tested.
    if (asked) options.settings = {{"enable_fire", "true"}};
    World world(options);
    world.set(ahead, "fire:basic_flame");
    EXPECT_EQ(world.node_name(ahead), asked ? "fire:basic_flame" : "air");
    EXPECT_EQ(world.stack("fire:flint_and_steel").is_known(), asked);
  }
}

TEST(Fire, ACoalBlockCarriesAFlameForAsLongAsItStands) {
  World world;
  auto ann = world.join("ann");
  world.set(ahead, "default:coalblock");
  ann.hold("fire:flint_and_steel");
  // The click is on the front face, yet the flame belongs on top of the coal.
  ann.click(ahead, {0, 0, -1});
  EXPECT_EQ(world.node_name(ahead.above()), "fire:permanent_flame");

  world.map().remove(ahead);
  EXPECT_EQ(world.node_name(ahead.above()), "air");
}

TEST(Fire, TheFlintLasts66StrikesAndProtectionCostsNone) {
  World world;
  auto ann = world.join("ann");
  world.set(ahead, "default:wood");
  world.engine().protection.is_protected = [](NodePos pos, std::string_view) { return pos == ahead; };
  ann.hold("fire:flint_and_steel");

  // This refused click must not wear the flint. If it did, the 65 strikes below would bring the
  // total to 66 and the flint would be gone before the last click.
  ann.click(ahead);
  EXPECT_THAT(ann.chat(), Contains("This area is protected"));
  for (int strike = 0; strike < 65; ++strike) ann.click({1, 0, 1});
  EXPECT_EQ(world.count(Box::around({}, 5), "group:igniter"), 0);
  EXPECT_FALSE(ann.wielded_item().empty());

  // A click at nothing counts too: it is strike 66 and breaks the flint.
  ann.click();
  EXPECT_TRUE(ann.wielded_item().empty());
  EXPECT_THAT(world.seen.sound_names(), Contains("default_tool_breaks"));
}

TEST(Fire, WaterPutsAFlameOutWithAHissAndLavaSilently) {
  for (const auto& [liquid, hisses] :
       {std::pair{"default:water_source", true}, {"default:lava_source", false}}) {
    World world;
    world.set(ahead, "fire:permanent_flame");
    world.set(ahead + NodePos{1, 0, 0}, liquid);

    EXPECT_TRUE(world.wait_until([&] { return world.node_name(ahead) != "fire:permanent_flame"; }, 5))
        << liquid;
    EXPECT_EQ(std::ranges::count(world.seen.sound_names(), "fire_extinguish_flame"), hisses ? 1 : 0)
        << liquid;
  }
}

TEST(Fire, APlayerHearsOneLoopFromTheMiddleOfTheFlames) {
  World world;
  auto ann = world.join("ann");
  for (const NodePos pos : {NodePos{2, 1, 2}, {3, 1, 2}, {6, 3, 2}, {9, 1, 2}})
    world.set(pos, "fire:permanent_flame");
  const auto playing = [&] {
    // Filters a copy, so the world's own record stays whole for the next call.
    auto sounds = world.seen.sounds;
    std::erase_if(sounds, [](const auto& sound) { return sound.name != "fire_fire" || sound.stopped; });
    return sounds;
  };

  world.wait(6.5);
  ASSERT_EQ(playing().size(), 1);
  // The first three flames span x from 2 to 6 and y from 1 to 3, with the middle at 4 and 2. The
  // flame at x = 9 is left out; with it the middle would be at 5.5.
  EXPECT_EQ(playing()[0].sound.pos, (Vec3{4, 2, 2}));
  EXPECT_DOUBLE_EQ(playing()[0].sound.gain, 0.0825);
  EXPECT_EQ(playing()[0].sound.to_player, "ann");

  ann.leave();
  EXPECT_EQ(playing().size(), 0);
}

}  // namespace
}  // namespace loam
