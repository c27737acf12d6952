/*
 * Checks how the results of several callbacks are combined, how an hp change passes through its
 * modifiers, how players are dealt out to player steps, and when the stat bars show. The callbacks
 * note their calls in local variables, which the tests compare after driving a World. Order of
 * registration decides who is called when, so it is part of what is tested.
 */
#include "tests/builtin/game/test_content.h"

namespace loam {
namespace {

TEST(Callbacks, RunModesCombineTheResults) {
  using Result = std::optional<int>;
  const Result none;
  // An empty optional counts as false and one that holds a value as true, even a 0: until_true
  // stops at the 0 after two calls. The modes without "until" call everybody, whatever the result.
  const struct {
    RunMode mode;
    std::vector<Result> results;
    Result combined;
    int calls;
  } cases[] = {
      {RunMode::first, {1, 2}, 1, 2},
      {RunMode::last, {1, 2}, 2, 2},
      {RunMode::all, {1, 2}, 1, 2},
      {RunMode::all, {1, none, 3}, none, 3},
      {RunMode::until_false, {1, none, 3}, none, 2},
      {RunMode::any, {none, 2, 3}, 2, 3},
      {RunMode::until_true, {none, 0, 3}, 0, 2},
  };
  Log log([](LogLevel, std::string_view) {});
  for (const auto& row : cases) {
    CallbackList<Result()> list(log);
    int calls = 0;
    for (const Result& result : row.results)
      list.append([&calls, result] { return ++calls, result; }, "test");

    EXPECT_EQ(run_callbacks(list, row.mode), row.combined);
    EXPECT_EQ(calls, row.calls);
  }

  const CallbackList<bool()> empty(log);
  EXPECT_TRUE(run_callbacks(empty, RunMode::all));
  EXPECT_FALSE(run_callbacks(empty, RunMode::any));
}

TEST(Callbacks, TheNewestHpModifierRunsFirstAndCanStopTheRest) {
  World world(with_test_content());
  auto ann = world.join("ann");
  int heard = 0;
  world.builtin().register_on_player_hpchange([&](Player, int change) { heard = change; });
  world.builtin().register_on_player_hpchange([](Player, int change) { return HpChange{change * 2}; });
  // From 20 hp, set_hp(17) is a change of -3: this makes it -2, the doubler -4, leaving 16. Then
  // set_hp(6) is -10: this makes it -9 and stops, so the doubler is skipped, yet the plain
  // listener still hears -9.
  world.builtin().register_on_player_hpchange([](Player, int change) {
    return HpChange{change + 1, change < -5};
  });

  ann.set_hp(17);
  EXPECT_EQ(heard, -4);
  ann.set_hp(6);
  EXPECT_EQ(heard, -9);
  EXPECT_EQ(ann.hp(), 7);
}

TEST(PlayerSteps, ForcedStepsRunEveryStepAndOrdinaryOnesShareABatchForARound) {
  World world(with_test_content({.multiplayer = true, .settings = {{"players_per_globalstep", "2"}}}));
  std::vector<std::string> calls;
  for (const char* step : {"F", "A", "B"}) {
    const auto note = [&calls, step](double, std::span<const Player> batch) {
      calls.emplace_back(step);
      // An empty batch leaves the bare letter.
      for (const Player& player : batch) calls.back() += player.name();
    };
    world.builtin().register_playerstep(note, *step == 'F');
  }
  for (const char* name : {"1", "2", "3", "4"}) world.join(name);

  // F moves on by two players a step, with an empty batch ending its round. A and B alternate and
  // both get a batch before it moves on.
  world.step(5);
  EXPECT_EQ(join(calls, " "), "F12 A12 F34 B12 F A34 F12 B34 F34 A");

  calls.clear();
  world.step(2);
  world.engine().kick("3");
  world.step();
  EXPECT_EQ(join(calls, " "), "F B F12 A12 F4 B12");
}

TEST(PlayerSteps, AnEmptyStepTakesItsTurnAndDoesNothing) {
  World world(with_test_content());
  int turns = 0;
  world.builtin().register_playerstep([&turns](double, std::span<const Player>) { ++turns; });
  world.builtin().register_playerstep(PlayerStep{});
  world.builtin().register_playerstep(std::function<void(double, Player)>{}, true);
  world.join("ann");

  // Two ordinary steps alternate, so the counting one gets two of four turns.
  world.step(4);
  EXPECT_EQ(turns, 2);
}

TEST(StatBars, FollowHealthAndBreath) {
  World world(with_test_content());
  auto ann = world.join("ann");

  ann.set_hp(13);
  EXPECT_EQ(ann.hud("health").value().number, 13);
  EXPECT_FALSE(ann.hud("breath"));
  ann.set_breath(5);
  EXPECT_EQ(ann.hud("breath").value().number, 10);
  ann.set_breath(player_max_breath);
  EXPECT_FALSE(ann.hud("breath"));

  World harmless(with_test_content({.settings = {{"enable_damage", "false"}}}));
  EXPECT_THAT(harmless.join("ann").hud_elements(), IsEmpty());
}

}  // namespace
}  // namespace loam
