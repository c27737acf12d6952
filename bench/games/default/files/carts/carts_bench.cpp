#include "bench/target.h"
#include "games/default/files/carts/carts.h"
#include "tests/world.h"

namespace loam {
namespace {

/// One server step with that many carts at top speed, on ten square circuits of powered rails.
void step_with_moving_carts(benchmark::State& state) {
  World world;
  world.join("ann");
  Carts& carts = world.module<Carts>();
  std::vector<NodePos> rails;
  for (NodePos pos : Box{{-40, 1, -40}, {40, 1, 40}}) {
    const int ring = std::max(std::abs(pos.x), std::abs(pos.z));
    if (ring < 22 || ring % 2 != 0) continue;
    world.set(pos, "carts:powerrail");
    carts.boost_rail(pos, 0.5);
    rails.push_back(pos);
  }
  for (int i = 0; i < state.range(0); ++i) {
    world.engine().objects.add_entity(rails[i * 2].centre(), cart_name).punch({});
  }
  world.wait(3);
  for (auto _ : state) world.step();
  const std::vector<ObjectRef> all = world.entities(cart_name);
  state.counters["moving"] = static_cast<double>(
      std::count_if(all.begin(), all.end(), [](ObjectRef cart) { return cart.velocity().length() > 11; }));
}
// A fixed number of steps, for a cart without a driver lasts five minutes.
BENCHMARK(step_with_moving_carts)->Arg(0)->Arg(1000)->Iterations(2000)->Unit(benchmark::kMillisecond);
TARGET(.what = "A step with 1,000 moving carts (baseline: with none)",
       .figure = {"step_with_moving_carts/1000"}, .baseline = {"step_with_moving_carts/0"}, .at_most = 1_ms);

}  // namespace
}  // namespace loam
