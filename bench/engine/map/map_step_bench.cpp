// What the map's step costs as the world grows.
#include "bench/target.h"
#include "engine/core/deferred_calls.h"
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

/// A step of the map and of the deferred calls while nothing is due, the world grown by the range. Each
/// active block holds ten timers, and there are as many deferred calls, all far off.
void step_when_nothing_is_due(benchmark::State& state) {
  constexpr int per_block = 10;
  constexpr double far_off = 1e9;
  BareMap map;
  const Box active = Box::around({}, static_cast<int>(state.range()));
  map.stand_at({}, static_cast<int>(state.range()));
  DeferredCalls calls(map.log);
  for (const NodePos numbers : active) {
    const NodePos origin = as_block(numbers).origin();
    for (int i = 0; i < per_block; ++i) {
      map->start_timer(origin + NodePos{i, 0, 0}, far_off + i);
      calls.add(far_off + i, "", [] {});
    }
  }
  map.step();
  for (auto _ : state) {
    map.step();
    calls.advance(BareMap::step_length);
  }
  state.counters["blocks"] = static_cast<double>(map->loaded_block_count());
  state.counters["timers"] = static_cast<double>(active.volume() * per_block);
}
BENCHMARK(step_when_nothing_is_due)->ArgName("range")->Arg(1)->Arg(7);
TARGET(.what = "A step in which nothing is due, with 125 times the blocks, timers and deferred calls",
       .figure = {"step_when_nothing_is_due/range:7"}, .baseline = {"step_when_nothing_is_due/range:1"},
       .at_most = 2_times);

}  // namespace
}  // namespace loam
