/*
 * Times how one falling check brings down a whole column of sand, and weighs the cost for 10,000
 * nodes against that for 1,000.
 */
#include "bench/target.h"
#include "builtin/game/falling_node.h"
#include "tests/world.h"

namespace loam {
namespace {

/// One check sets off a whole column of sand that stands on nothing.
void check_falling_column(benchmark::State& state) {
  const int height = static_cast<int>(state.range(0));
  // Both ends count: y runs from 2 to height + 1, which makes height nodes.
  const Box column{{0, 2, 0}, {0, height + 1, 0}};
  std::optional<World> world;
  for (auto _ : state) {
    state.PauseTiming();
    // A column falls only once, so every pass builds a new world, off the clock.
    world.emplace();
    world->fill(column, "default:sand");
    state.ResumeTiming();
    world->builtin().check_for_falling(column.min);
  }
  if (std::ssize(world->entities(FallingNode::type_name)) != height)
    state.SkipWithError("Not every node fell");
}
BENCHMARK(check_falling_column)->Arg(1000)->Arg(10'000)->Iterations(3)->Unit(benchmark::kMillisecond);
TARGET(.what = "The falling check of a column of 10,000 nodes, against 1,000",
       .figure = {"check_falling_column/10000"}, .baseline = {"check_falling_column/1000"});

}  // namespace
}  // namespace loam
