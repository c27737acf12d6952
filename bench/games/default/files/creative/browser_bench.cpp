/*
 * Times how long the paginor takes to set a creative page for one player, with the world and the
 * join left out of the timing.
 */
#include "bench/target.h"
#include "games/default/files/paginor/paginor.h"
#include "tests/world.h"

namespace loam {
namespace {

void build_creative_page(benchmark::State& state, std::string_view page) {
  World world({.settings = {{"creative_mode", "true"}}});
  const TestPlayer ann = world.join("ann");
  for (auto _ : state) world.module<Paginor>().set_page(ann, page);
}
BENCHMARK_CAPTURE(build_creative_page, all, "creative:all")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(build_creative_page, stairs, "creative:stairs")->Unit(benchmark::kMicrosecond);
// The part after the slash is the name given to the capture, not the name of the page.
TARGET(.what = "Building a creative page of all items", .figure = {"build_creative_page/all"},
       .at_most = 1_ms);
TARGET(.what = "Building a creative page of the cut shapes", .figure = {"build_creative_page/stairs"},
       .at_most = 1_ms);

}  // namespace
}  // namespace loam
