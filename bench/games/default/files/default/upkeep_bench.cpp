#include "bench/target.h"
#include "tests/world.h"

namespace loam {
namespace {

/// Goes east until most of the land within a player's active blocks is grass, and gives a spot on it.
std::optional<NodePos> find_grassland(Map& map) {
  constexpr int reach = 48, columns = (2 * reach + 1) * (2 * reach + 1);
  for (int x = 0; x < 10'000; x += 160) {
    const Box land{{x - reach, 0, -reach}, {x + reach, 47, reach}};
    map.emerge_now(land);
    const std::vector<NodePos> grass = map.find_in(land, "default:dirt_with_grass");
    if (std::ssize(grass) < columns * 3 / 4) continue;
    const auto off_centre = [x](NodePos pos) { return std::abs(pos.x - x) + std::abs(pos.z); };
    return *std::min_element(grass.begin(), grass.end(),
                             [&](NodePos a, NodePos b) { return off_centre(a) < off_centre(b); });
  }
  return std::nullopt;
}

/// The map's whole step, which runs every periodic action of the game, the spawning of creatures too.
void map_step_on_grassy_land(benchmark::State& state) {
  World world({.generator = "v7"});
  const std::optional<NodePos> spot = find_grassland(world.map());
  if (!spot) return state.SkipWithError("There is no grassland");
  world.join("ann").set_pos(spot->centre().raised(0.5));
  world.wait(20);
  const double dtime = world.engine().step_length();
  for (auto _ : state) {
    world.engine().clock.advance(dtime);
    world.map().step(dtime);
  }
  state.counters["actions"] = static_cast<double>(world.map().periodic_actions().size());
}
// A whole day and night, since light decides what grows and spawns.
BENCHMARK(map_step_on_grassy_land)->Iterations(24'000)->Unit(benchmark::kMicrosecond);
TARGET(.what = "The periodic actions around one player on generated grassland, a step",
       .figure = {"map_step_on_grassy_land"}, .at_most = 50_us);

}  // namespace
}  // namespace loam
