#include <chrono>

#include "bench/target.h"
#include "tests/world.h"

namespace loam {
namespace {

/// From nothing to a world that can be joined: the engine, the built-in layer and every module.
void load_whole_game(benchmark::State& state) {
  using Stopwatch = std::chrono::steady_clock;
  for (auto _ : state) {
    const auto start = Stopwatch::now();
    const World world;
    state.SetIterationTime(std::chrono::duration<double>(Stopwatch::now() - start).count());
  }
}
BENCHMARK(load_whole_game)->UseManualTime()->Unit(benchmark::kMillisecond);
TARGET(.what = "Loading the whole game", .figure = {"load_whole_game"}, .at_most = 25_ms);

}  // namespace
}  // namespace loam
