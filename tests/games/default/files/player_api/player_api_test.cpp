/*
 * Puts a simulated player through joining, key presses, changes of look, death and digging, then
 * reads the outcome from the player, the chat and the engine. Worlds are built inside the tests,
 * with settings, player count or platform given to the constructor, so no state passes from one
 * test to another. Control goes from the simulated player or a direct call on the PlayerApi module
 * into the game, and time is moved on where an effect needs it.
 */
#include "games/default/files/player_api/player_api.h"

#include "tests/world.h"

namespace loam {
namespace {

TEST(PlayerApi, NewcomersGetTheKitOnceExceptInCreativeSinglePlayer) {
  World world;
  world.join_with_kit("ann").leave();
  // Ann left with her kit, so a second one on this join would show up below as 16 torches and 128
  // wood.
  auto ann = world.join_with_kit("ann");
  EXPECT_EQ(ann.wielded_item().name(), "default:sword_steel");
  EXPECT_EQ(ann.count("default:torch"), 8);
  EXPECT_EQ(ann.count("default:wood"), 64);

  for (const bool multiplayer : {false, true}) {
    World creative({.multiplayer = multiplayer, .settings = {{"creative_mode", "true"}}});
    EXPECT_EQ(creative.join_with_kit("ann").inventory().is_empty("main"), !multiplayer);
  }
}

TEST(PlayerApi, CreativeModeSetDuringPlayLeavesTheKitAsTheStartHadIt) {
  for (const bool creative_at_start : {false, true}) {
    SCOPED_TRACE(creative_at_start ? "creative at the start" : "survival at the start");
    World world({.settings = {{"creative_mode", creative_at_start ? "true" : "false"}}});
    auto ann = world.join("ann");
    // The command flips the setting while the world runs. Bob then joins as the newcomer, because
    // Ann has already joined once and could not show what a first join hands out.
    ann.say(cat("/set creative_mode ", creative_at_start ? "false" : "true"));
    ann.leave();
    EXPECT_EQ(world.join_with_kit("bob").inventory().is_empty("main"), creative_at_start);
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

  EXPECT_EQ(playing({.sneak = true}), "stand 30") << "the same animation at another speed is no change";
  // Sneaking halves the walk from 30 to 15, while the mining pose below plays at 30 even with
  // sneak held.
  EXPECT_EQ(playing({.up = true, .sneak = true}), "walk 15");
  EXPECT_EQ(playing({.up = true}), "walk 30");
  EXPECT_EQ(playing({.left = true, .dig = true}), "walk_mine 30");
  EXPECT_EQ(playing({.sneak = true, .place = true}), "mine 30");
  EXPECT_EQ(playing({}), "stand 30");
  // Once she is marked as attached, the keys no longer choose: an idle step would otherwise turn
  // "lay 0" back into "stand 30".
  world.module<PlayerApi>().player_attached["ann"] = true;
  world.module<PlayerApi>().set_animation(ann, "lay", 0);
  EXPECT_EQ(playing({}), "lay 0");
}

TEST(PlayerApi, TheSameModelKeepsItsLookAndNoTexturesMeanTheModelsOwn) {
  World world;
  auto ann = world.join("ann");
  auto& player_api = world.module<PlayerApi>();
  world.wait(1.5);
  player_api.set_textures(ann, std::vector<std::string>{"skin.png"});

  player_api.set_model(ann, "character.b3d");
  EXPECT_THAT(ann.properties().textures, ElementsAre("skin.png"));
  player_api.set_textures(ann);
  EXPECT_THAT(ann.properties().textures, ElementsAre("character.png", "blank.png", "blank.png", "blank.png"));
  player_api.set_model(ann, "no_such.b3d");
  EXPECT_EQ(ann.properties().visual, Visual::upright_sprite);
}

TEST(PlayerApi, DeathSpillsTheInventoryAndTellsWhere) {
  World world;
  auto ann = world.join_with_kit("ann");
  ann.set_pos({3.4, 0.5, -2});

  ann.set_hp(0);
  world.wait(2);

  EXPECT_TRUE(ann.inventory().is_empty("main"));
  EXPECT_EQ(world.dropped("default:wood"), 64);
  // The position is rounded to a node: 3.4 becomes 3 and 0.5 becomes 1.
  EXPECT_THAT(ann.chat(), Contains("Your last coordinates: (3,1,-2)"));
  EXPECT_EQ(ann.animation().name, "lay");
}

TEST(PlayerApi, OnIosALookStuckAtZeroFiveSecondsAfterTheJoinStopsTheServer) {
  for (const bool is_stuck : {false, true}) {
    World world({.platform = "iOS"});
    auto ann = world.join("ann");
    EXPECT_EQ(ann.look_horizontal(), 0.01);
    if (is_stuck) ann.set_look_horizontal(0);
    // 4.9 and then 0.2 more seconds bracket the check at five seconds.
    world.wait(4.9);
    EXPECT_FALSE(world.engine().should_stop());
    world.wait(0.2);
    EXPECT_EQ(world.engine().should_stop(), is_stuck);
  }
}

TEST(PlayerApi, TheCreativeHandDigsObsidianFromAfarInUnderASecond) {
  World world({.settings = {{"creative_mode", "true"}}});
  auto ann = world.join("ann");
  world.set({9, 1, 0}, "default:obsidian");

  ann.dig({9, 1, 0});

  EXPECT_EQ(ann.count("default:obsidian"), 1);
  // This is the time since the world began, so the join counts towards the second too.
  EXPECT_LT(world.engine().clock.game_time(), 1);
}

}  // namespace
}  // namespace loam
