#include "bench/target.h"
#include "tests/world.h"

namespace loam {
namespace {

/// The game's whole step, with its share of the saves. The items lie one to a node, and the player stands
/// too high above them to draw any in.
void step_with_resting_items(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int side = static_cast<int>(std::ceil(std::sqrt(count)));
  World world({.settings = {{"item_entity_ttl", "0"}, {"mobs_spawn", "false"}}});
  world.fill(Box::around({}, {side / 2 + 1, 0, side / 2 + 1}), "default:stone");
  world.set({0, 10, 0}, "default:stone");
  world.join("ann").set_pos({0, 10.5, 0});
  for (int i = 0; i < count; ++i) {
    world.builtin().spawn_item(NodePos{i % side - side / 2, 1, i / side - side / 2}.centre(), "default:dirt");
  }
  world.wait(2);

  for (auto _ : state) world.step();
  if (world.dropped("default:dirt") != count) state.SkipWithError("Not every item stayed");
}
BENCHMARK(step_with_resting_items)->Arg(500)->Arg(5000)->Iterations(1000)->Unit(benchmark::kMicrosecond);
TARGET(.what = "A step with 5,000 resting dropped items", .figure = {"step_with_resting_items/5000"},
       .at_most = 1_ms);
TARGET(.what = "5,000 resting dropped items, against 500", .figure = {"step_with_resting_items/5000"},
       .baseline = {"step_with_resting_items/500"}, .at_most = 12_times);

}  // namespace
}  // namespace loam
