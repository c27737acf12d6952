#include "bench/target.h"
#include "tests/world.h"

namespace loam {
namespace {

/// The map's whole step, which runs every periodic action, around one player on a meadow that reaches beyond
/// the active blocks. No creature spawns, so that the land stays as it is.
void map_step_on_grassy_land(benchmark::State& state) {
  constexpr int reach = 80;
  World world({.settings = {{"mobs_spawn", "false"}}});
  const auto lay = [&](int bottom, int top, std::string_view node) {
    const Box layer{{-reach, bottom, -reach}, {reach, top, reach}};
    world.map().emerge_now(layer);
    world.map().write_area(VoxelArea(layer, world.engine().types.node(node)));
  };
  lay(0, 0, "default:dirt_with_grass");
  lay(-3, -1, "default:dirt");
  lay(-reach, -4, "default:stone");
  world.join("ann");
  world.wait(20);
  const double dtime = world.engine().step_length();
  for (auto _ : state) {
    world.engine().clock.advance(dtime);
    world.map().step(dtime);
  }
}
BENCHMARK(map_step_on_grassy_land)->Unit(benchmark::kMicrosecond);
TARGET(.what = "The periodic actions around one player on a meadow, a step",
       .figure = {"map_step_on_grassy_land"}, .at_most = 50_us);

}  // namespace
}  // namespace loam
