/*
 * Times the cleaner's pass alone: the world is not stepped between passes, so no other work of the
 * server is counted.
 */
#include "bench/target.h"
#include "games/default/files/cleaner/cleaner.h"
#include "tests/world.h"

namespace loam {
namespace {

/// One player on generated land, with that many items lying around.
void cleaner_pass(benchmark::State& state) {
  World world({.generator = "v7"});
  const TestPlayer ann = world.join("ann");
  for (int item = 0; item < state.range(0); ++item) {
    // The offsets run from -5 to 4 in x and z, so 100 items fill a square of 10 x 10 around the
    // player.
    world.builtin().spawn_item(ann.pos() + NodePos{item % 10 - 5, 1, item / 10 - 5}.centre(),
                               "default:pick_wood");
  }
  for (auto _ : state) world.module<Cleaner>().run_pass();
}
BENCHMARK(cleaner_pass)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);
TARGET(.what = "The cleaner's pass for a player among 100 dropped items", .figure = {"cleaner_pass/100"},
       .at_most = 50_us);

}  // namespace
}  // namespace loam
