#include "bench/target.h"
#include "tests/world.h"

namespace loam {
namespace {

/// The game's part of a server step, without the engine's, in batches of that many players. Everybody holds
/// a walking key and carries a watch.
void player_steps_of_100_players(benchmark::State& state) {
  World world({.multiplayer = true,
               .settings = {{"max_users", "100"}, {"players_per_globalstep", cat(state.range(0))}}});
  for (int index = 0; index < 100; ++index) {
    const TestPlayer player = world.join_with_kit(cat("player", index));
    player.set_pos({index % 10 * 3 - 15.0, 0.5, index / 10 * 3 - 15.0});
    player.give("watch:0");
  }
  world.wait(1.5);
  for (const Player& player : world.engine().objects.players()) TestPlayer(world, player).keys({.up = true});

  for (auto _ : state) world.engine().game().on_step(0.05);
}
// A fixed ten minutes of game time: much longer, and the walkers would starve.
BENCHMARK(player_steps_of_100_players)->Arg(20)->Arg(100)->Iterations(12'000)->Unit(benchmark::kMicrosecond);
TARGET(.what = "The player steps of 100 players", .figure = {"player_steps_of_100_players/20"},
       .at_most = 200_us);
TARGET(.what = "The player steps of 100 players, all in one batch",
       .figure = {"player_steps_of_100_players/100"}, .at_most = 200_us);

}  // namespace
}  // namespace loam
