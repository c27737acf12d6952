/*
 * Follows a player's food level as eating, work and time change it, and checks how that level
 * heals or starves the player. Most tests begin with join_at_level, let game time pass and then
 * read the level, the health or the status bar. The level lives in a record for each player that
 * is made shortly after joining, and a copy in the player's inventory carries it over a restart.
 */
#include "games/default/files/hunger/hunger.h"

#include "tests/world.h"

namespace loam {
namespace {

// Waits half a second before setting the level, because the player's record is not there at the
// moment of joining.
TestPlayer join_at_level(World& world, double level) {
  auto ann = world.join("ann");
  world.wait(0.5);
  world.module<Hunger>().update_hunger(ann, level);
  return ann;
}

// Throws if the player has no record, so it may be called only once that has been made.
double level_of(World& world) { return world.module<Hunger>().players.at("ann").lvl; }

TEST(Hunger, FoodFillsTheLevelWhichIsStoredRoundedDown) {
  World world;
  auto ann = join_at_level(world, 10);
  ann.set_hp(5);
  ann.hold("default:apple 2");

  ann.click();
  // The apple adds 2.6 to the level of 10. After the restart the whole 12 is left of it, and the
  // stored stack has a count of 13, one more than the level.
  EXPECT_DOUBLE_EQ(level_of(world), 12.6);
  EXPECT_EQ(ann.hp(), 5);

  world.restart();
  ann = world.join("ann");
  ann.click();
  EXPECT_EQ(ann.count("default:apple"), 1) << "there is no record yet, so the apple stays";
  world.wait(0.5);
  EXPECT_EQ(ann.hud("hunger").value().number, 12);
  EXPECT_EQ(ann.inventory().stack("hunger", 0).to_string(), ": 13");
}

TEST(Hunger, TheWellFedHealAndTheStarvingDie) {
  // Health starts at 2 and eight seconds pass. Level 16 heals two points and 15 none; level 3
  // costs nothing, while at 2 the player dies. Respawning then puts the level back to 20.
  for (const auto& [level, hp] : {std::pair{16, 4}, {15, 2}, {3, 2}, {2, 0}}) {
    World world;
    auto ann = join_at_level(world, level);
    ann.set_hp(2);
    world.wait(8);
    EXPECT_EQ(ann.hp(), hp) << level;

    if (hp > 0) continue;
    ASSERT_TRUE(ann.client().respawn());
    EXPECT_EQ(level_of(world), 20);
  }
}

TEST(Hunger, AWellFedPlayerHealsEveryFourSeconds) {
  World world;
  auto ann = join_at_level(world, 16);
  // Starting from 1 leaves room for all five heals in 20 seconds. The gaps between them are
  // compared as well, since the count alone would not show an even rhythm.
  ann.set_hp(1);
  std::vector<double> heals;
  world.builtin().register_on_player_hpchange([&](Player, int change) {
    if (change > 0) heals.push_back(world.engine().clock.game_time());
  });

  world.wait(20);

  ASSERT_EQ(heals.size(), 5);
  for (std::size_t i = 1; i < heals.size(); ++i) EXPECT_NEAR(heals[i] - heals[i - 1], 4, 1e-6) << i;
}

TEST(Hunger, PoisonHurtsOnceASecondButNeverKills) {
  for (const auto& [before, after] : {std::pair{10, 7}, {2, 1}}) {
    World world;
    // Level 5, or 9 after the food, neither heals nor starves, so poison alone changes the health.
    // Its three points take 10 down to 7, but 2 only down to 1.
    auto ann = join_at_level(world, 5);
    world.module<Hunger>().register_food("default:apple", {.saturation = 4, .poisen = 3});
    ann.set_hp(before);
    ann.hold("default:apple");

    ann.click();
    EXPECT_EQ(ann.hud("hunger").value().text, "hunger_statbar_poisen.png");
    world.wait(3);
    EXPECT_EQ(ann.hp(), after);
    EXPECT_EQ(ann.hud("hunger").value().text, "hunger_statbar_fg.png");
  }
}

TEST(Hunger, RawMeatAndTheRedMushroomFillByTheirOwnMeasureAndPoison) {
  for (const auto& [food, level, hp] : {std::tuple{"flowers:mushroom_red", 11.0, 17},
                                        {"mobs:meat_raw", 14.0, 17},
                                        {"mobs:rotten_flesh", 11.0, 16},
                                        {"default:apple", 12.6, 20}}) {
    World world;
    // The levels stay between 10 and 14 here, too low to heal, so the health lost to poison can
    // still be read after five seconds.
    auto ann = join_at_level(world, 10);
    ann.hold(food);

    ann.click();
    world.wait(5);

    EXPECT_DOUBLE_EQ(level_of(world), level) << food;
    EXPECT_EQ(ann.hp(), hp) << food;
  }
}

TEST(Hunger, WithoutDamageThereIsNoLevelAndFoodIsEatenAsEver) {
  World world({.settings = {{"enable_damage", "false"}}});
  auto ann = world.join("ann");
  world.wait(1);
  ann.hold("default:apple");

  ann.click();

  EXPECT_EQ(ann.wielded_item().count(), 0);
  EXPECT_FALSE(ann.hud("hunger"));
  EXPECT_TRUE(ann.inventory().is_empty("hunger"));
}

TEST(Hunger, WorkCostsALevelOnceItIsOverTheLimit) {
  // over_the_limit is the repetition that costs a level: 80 digs leave it at 10 and dig 81 makes
  // it 9. Placing needs 161, so it weighs about half as much as digging.
  const struct {
    std::string_view what;
    int over_the_limit;
    std::function<void(World&, TestPlayer&)> once;
  } cases[] = {
      {"digging", 81,
       [](World& world, TestPlayer& ann) {
         // The glass is put back by the world and not by the player, so that digging is the only
         // work counted.
         world.set({0, 1, 2}, "default:glass");
         world.engine().dig_node({0, 1, 2}, ann);
       }},
      {"placing", 161,
       [](World& world, TestPlayer& ann) {
         ann.place("default:glass", {0, 1, 2});
         world.set({0, 1, 2}, "air");
       }},
      // The walking check comes every half second.
      {"walking", 81, [](World& world, TestPlayer&) { world.wait(0.5); }},
  };
  for (const auto& row : cases) {
    World world;
    auto ann = join_at_level(world, 10);
    world.wait(1);
    // At speed 0 the player can hold the walking key for the whole test without leaving the spot.
    ann.set_movement_factors({.speed = 0});
    ann.keys({.up = row.what == "walking"});
    for (int times = 1; times < row.over_the_limit; ++times) row.once(world, ann);
    EXPECT_EQ(level_of(world), 10) << row.what;
    row.once(world, ann);
    EXPECT_EQ(level_of(world), 9) << row.what;
  }
}

TEST(Hunger, EveryTenMinutesCostALevelAndNobodyHealsWithoutBreath) {
  World world;
  auto ann = join_at_level(world, 16);
  int healed = 0;
  world.builtin().register_on_player_hpchange([&healed](Player, int change) { healed += change > 0; });
  // Water at the feet and at the head makes the breath run out.
  for (const int y : {1, 2}) world.set({0, y, 0}, "default:water_source");
  ann.set_pos({0, 0.5, 0});
  ASSERT_TRUE(world.wait_until([&ann] { return ann.breath() == 0; }, 30));
  ann.set_hp(10);
  // Cleared after set_hp, so that neither heals from before the breath ran out nor that call
  // itself is counted.
  healed = 0;

  world.wait(8);
  EXPECT_EQ(healed, 0);
  for (const int y : {1, 2}) world.set({0, y, 0}, "air");
  // Runs the clock up to 595 seconds, however long losing the breath took. Six more seconds pass
  // the mark at 600 and cost one level.
  world.wait(595 - world.engine().clock.game_time());
  EXPECT_GT(healed, 0);
  EXPECT_EQ(level_of(world), 16);
  world.wait(6);
  EXPECT_EQ(level_of(world), 15);
}

}  // namespace
}  // namespace loam
