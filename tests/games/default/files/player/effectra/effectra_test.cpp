/*
 * Applies effects to a player and follows them through time, leaving, death, restart and kill. A
 * type must be registered before it is applied, and again after a restart, which is why some tests
 * register in the load hook. A timed effect runs for its seconds, while one with a repeat_interval
 * counts its duration in repetitions. Results are read from the HUD line, from get_player_effects
 * and from counters in the callbacks.
 */
#include "games/default/files/player/effectra/effectra.h"

#include "tests/world.h"

namespace loam {
namespace {

TEST(Effects, ARepeatingEffectGoesOnWhereItStoppedOnlyInSinglePlayer) {
  for (const bool multiplayer : {false, true}) {
    int ticks = 0;
    World world({.multiplayer = multiplayer, .load = [&](Game& game) {
                   game.module<Effectra>().register_effect_type(
                       "tick", {.apply = [&](Player) { return Value(++ticks); }, .repeat_interval = 2});
                 }});
    // Five repetitions, 2 seconds apart, tick at 2 and 4 seconds and leave 1 second of the third
    // interval done. In single player the time before ann joins doesn't count; 1 more second then
    // gives tick 3, and the next 10 bring the last two and no sixth.
    world.module<Effectra>().apply_effect_type("tick", 5, world.join("ann"));
    world.wait(5);
    EXPECT_EQ(ticks, 2);

    world.restart();
    world.wait(10);
    world.join("ann");
    world.wait(1);
    EXPECT_EQ(ticks, multiplayer ? 2 : 3);
    world.wait(10);
    EXPECT_EQ(ticks, multiplayer ? 2 : 5);
  }
}

TEST(Effects, ATimedEffectWaitsForItsPlayerWithTheTimeItHadLeft) {
  World world;
  auto& effectra = world.module<Effectra>();
  int applied = 0, cancelled = 0;
  effectra.register_effect_type("glow", {.description = "Glow",
                                         .apply = [&](Player) { return Value(++applied); },
                                         .cancel = [&](const Effect&, Player) { ++cancelled; }});
  auto ann = world.join("ann");
  effectra.apply_effect_type("glow", 30, ann);
  world.wait(18);

  ann.leave();
  // The hour away costs nothing: 30 - 18 = 12 seconds are left. Leaving cancels the effect once
  // and joining applies it again, so both counters end at 2.
  world.wait(3600);
  ann = world.join("ann");
  EXPECT_EQ(ann.hud("effect_glow").value().text, "Glow (12 s)");
  world.wait(11);
  EXPECT_EQ(cancelled, 1);
  world.wait(1.1);
  EXPECT_EQ(applied, 2);
  EXPECT_EQ(cancelled, 2);
  EXPECT_FALSE(ann.hud("effect_glow"));
}

TEST(Effects, ARepeatingEffectCountsDownItsRepetitions) {
  World world;
  auto ann = world.join("ann");
  auto& effectra = world.module<Effectra>();
  effectra.register_effect_type("mend", {.description = "Mending", .repeat_interval = 2});
  effectra.apply_effect_type("mend", 5, ann);
  EXPECT_EQ(ann.hud("effect_mend").value().text, "Mending (5/2s )");
  world.wait(3.5);
  // One repetition is over at 2 seconds and the next is due at 4, so 0.5 seconds are left, shown
  // as 1.
  EXPECT_EQ(ann.hud("effect_mend").value().text, "Mending (4/1s)");
}

TEST(Effects, TakeTheirRowsInOrderAndEndAtDeathUnlessMarked) {
  World world;
  auto ann = world.join("ann");
  auto& effectra = world.module<Effectra>();
  std::vector<double> heights;
  for (const char* type : {"a", "b", "c", "d"}) {
    effectra.register_effect_type(type, {.cancel_on_death = *type != 'c'});
    effectra.apply_effect_type(type, 30, ann);
    heights.push_back(ann.hud(cat("effect_", type)).value().offset.y);
  }
  // Rows are 30 apart. The second effect goes to -30, and later ones continue at 30 and 60.
  EXPECT_THAT(heights, ElementsAre(0, -30, 30, 60));

  ann.set_hp(0);
  ASSERT_THAT(effectra.get_player_effects("ann"), SizeIs(1));
  EXPECT_TRUE(ann.hud("effect_c"));
  EXPECT_FALSE(ann.hud("effect_d"));
}

TEST(Effects, AHiddenEffectTakesARowAndNoneIsShownBelowTheTenth) {
  World world;
  auto ann = world.join("ann");
  auto& effectra = world.module<Effectra>();
  const auto row_of = [&ann](std::string_view type) -> std::optional<double> {
    const auto line = ann.hud(cat("effect_", type));
    return line ? std::optional(line->offset.y / 30) : std::nullopt;
  };
  std::vector<int> ids;
  for (const std::string type : {"a", "hidden", "c", "d"}) {
    effectra.register_effect_type(type, {.description = type, .hidden = type == "hidden"});
    ids.push_back(*effectra.apply_effect_type(type, 30, ann));
  }
  EXPECT_FALSE(row_of("hidden"));
  EXPECT_EQ(row_of("d"), 2);

  // The gap that the first effect leaves is not filled: row3 goes to row 3, after d in row 2. Of
  // 13 applied effects 12 remain, row11 among them though it has no line.
  effectra.cancel_effect(ids.front());
  for (int row = 3; row <= 11; ++row) {
    const std::string type = cat("row", row);
    effectra.register_effect_type(type, {.description = type, .cancel_on_death = false});
    effectra.apply_effect_type(type, 30, ann);
  }
  EXPECT_EQ(row_of("row3"), 3);
  EXPECT_EQ(row_of("row10"), 10);
  EXPECT_EQ(ann.hud("effect_row10").value().number, 0xF0BAFF);
  EXPECT_FALSE(row_of("row11"));
  EXPECT_THAT(effectra.get_player_effects("ann"), SizeIs(12));
}

TEST(Effects, ADamagedFileIsSetAsideAndAnUnknownTypeIsDropped) {
  World world;
  const auto file = world.directory() / "effectra";
  world.restart([&] { write_file(file, "return {inactive"); });
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_THAT(world.seen.warnings, SizeIs(1));

  // Registered on the running module and not in a load hook, so the type is unknown after the
  // restart.
  world.module<Effectra>().register_effect_type("fad", {});
  world.module<Effectra>().apply_effect_type("fad", 30, world.join("ann"));
  world.restart();
  world.join("ann");
  EXPECT_THAT(world.module<Effectra>().get_player_effects("ann"), IsEmpty());
  EXPECT_THAT(world.seen.warnings.back(), HasSubstr("unknown type fad"));
}

TEST(Effects, OneThatRanOutBeforeTheLatestSaveStaysOverAfterAKill) {
  World world({.load = [](Game& game) {
    game.module<Effectra>().register_effect_type("haste", {.description = "Haste"});
  }});
  world.module<Effectra>().apply_effect_type("haste", 30, world.join("ann"));
  // Puts the effect on disk while it still runs. That older state must not come back once the save
  // below has replaced it.
  world.restart();
  world.join("ann");
  ASSERT_THAT(world.module<Effectra>().get_player_effects("ann"), SizeIs(1));
  world.wait(40);
  ASSERT_TRUE(world.engine().save());

  world.restart_after_kill();
  EXPECT_FALSE(world.join("ann").hud("effect_haste"));
  EXPECT_THAT(world.module<Effectra>().get_player_effects("ann"), IsEmpty());
}

}  // namespace
}  // namespace loam
