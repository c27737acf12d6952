// What the map's step costs as the world grows.
#include "bench/target.h"
#include "tests/engine/map/bare_map.h"

namespace loam {
namespace {

constexpr int range = 3;

std::vector<BlockPos> spread_players(BareMap& map, int count) {
  std::vector<BlockPos> players;
  for (int i = 0; i < count; ++i) players.push_back({i % 10 * 20, 0, i / 10 * 20});
  map->set_viewpoints(players, range);
  map->activate_now();
  map.wait(30);
  return players;
}

void idle_map_step(benchmark::State& state) {
  BareMap map;
  const std::vector<BlockPos> players = spread_players(map, state.range());
  for (const BlockPos player : players) {
    for (const NodePos pos : Box::around(player.origin(), 4)) map->start_timer(pos, 1e9);
  }
  for (auto _ : state) {
    map->set_viewpoints(players, range);
    map.step();
  }
  state.counters["blocks"] = map->loaded_block_count();
}
BENCHMARK(idle_map_step)->ArgName("players")->Arg(1)->Arg(100);

void map_step_with_a_player_crossing_a_border(benchmark::State& state) {
  BareMap map;
  std::vector<BlockPos> players = spread_players(map, state.range());
  for (auto _ : state) {
    players[0].x ^= 1;
    map->set_viewpoints(players, range);
    map.step();
  }
}
BENCHMARK(map_step_with_a_player_crossing_a_border)->ArgName("players")->Arg(1)->Arg(100);

}  // namespace
}  // namespace loam
