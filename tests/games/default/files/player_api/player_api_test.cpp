#include "games/default/files/player_api/player_api.h"

#include "tests/world.h"

namespace loam {
namespace {

TEST(PlayerApi, NewcomersGetTheKitOnceExceptInCreativeSinglePlayer) {
  World world;
  world.join_with_kit("ann").leave();
  auto ann = world.join_with_kit("ann");
  EXPECT_EQ(ann.wielded_item().name(), "default:sword_steel");
  EXPECT_EQ(ann.count("default:torch"), 8);
  EXPECT_EQ(ann.count("default:wood"), 64);

  for (const bool multiplayer : {false, true}) {
    World creative({.multiplayer = multiplayer, .settings = {{"creative_mode", "true"}}});
    EXPECT_EQ(creative.join_with_kit("ann").inventory().is_empty("main"), !multiplayer);
  }
}

TEST(PlayerApi, TheAnimationFollowsTheKeysUnlessThePlayerIsAttached) {
  World world;
  auto ann = world.join("ann");
  const auto playing = [&](const Controls& keys) {
    ann.keys(keys);
    world.step();
    return cat(ann.animation().name, ' ', ann.animation().speed);
  };

  EXPECT_EQ(playing({.up = true, .sneak = true}), "walk 15");
  EXPECT_EQ(playing({.up = true}), "walk 30");
  EXPECT_EQ(playing({}), "stand 30");
  world.module<PlayerApi>().player_attached["ann"] = true;
  world.module<PlayerApi>().set_animation(ann, "lay", 0);
  EXPECT_EQ(playing({}), "lay 0");
}

TEST(PlayerApi, DeathSpillsTheInventoryAndTellsWhere) {
  World world;
  auto ann = world.join_with_kit("ann");
  ann.set_pos({3.4, 0.5, -2});

  ann.set_hp(0);
  world.wait(2);

  EXPECT_TRUE(ann.inventory().is_empty("main"));
  EXPECT_EQ(world.dropped("default:wood"), 64);
  EXPECT_THAT(ann.chat(), Contains("Your last coordinates: (3,1,-2)"));
  EXPECT_EQ(ann.animation().name, "lay");
}

TEST(PlayerApi, TheCreativeHandDigsObsidianFromAfarInUnderASecond) {
  World world({.settings = {{"creative_mode", "true"}}});
  auto ann = world.join("ann");
  world.set({9, 1, 0}, "default:obsidian");

  ann.dig({9, 1, 0});

  EXPECT_EQ(ann.count("default:obsidian"), 1);
  EXPECT_LT(world.engine().clock.game_time(), 1);
}

}  // namespace
}  // namespace loam
