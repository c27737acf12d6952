#include "bench/memory.h"
#include "bench/target.h"
#include "tests/games/default/files/mobs_nuvo/pasture.h"

namespace loam {
namespace {

/// A walled meadow with four nodes for each mob.
class Herd {
 public:
  explicit Herd(int count) : count_(count), half_(static_cast<int>(std::sqrt(count))) {
    world.fill({{-half_ - 1, 0, -half_ - 1}, {half_ + 1, 0, half_ + 1}}, "default:stone");
    world.enclose({{-half_, 1, -half_}, {half_, 1, half_}}, "default:stone", 3);
    world.wait(5);
  }

  /// Over a second, so that the passes do not all fall into one step.
  void gather() {
    constexpr std::string_view kinds[] = {"cow", "pig", "sheep_white", "chicken", "wolf"};
    Random random(1);
    for (int i = 0; i < count_; ++i) {
      world.put(cat("mobs_animal:", random.pick(kinds)),
                {random.range(1 - half_, half_ - 1), 1, random.range(1 - half_, half_ - 1)});
      if (i % (count_ / 20) == 0) world.step();
    }
    world.wait(3);
  }

  Pasture world{{}, {.settings = {{"active_block_range", "7"}}}};

 private:
  int count_, half_;
};

/// The objects' part of a server step: movement and behaviour.
void wandering_mobs(benchmark::State& state) {
  Herd herd(static_cast<int>(state.range(0)));
  herd.gather();
  Objects& objects = herd.world.engine().objects;
  for (auto _ : state) objects.step(herd.world.engine().step_length());
  state.counters["objects"] = static_cast<double>(objects.all().size());
}
BENCHMARK(wandering_mobs)->Arg(1000)->Arg(10000)->Iterations(400)->Unit(benchmark::kMillisecond);
TARGET(.what = "1,000 wandering mobs, a step", .figure = {"wandering_mobs/1000"}, .at_most = 1_ms);
TARGET(.what = "10,000 wandering mobs, against 1,000 at the same density", .figure = {"wandering_mobs/10000"},
       .baseline = {"wandering_mobs/1000"}, .at_most = 12_times);

/// Whole server steps, the periodic save among them.
void wandering_mobs_with_saves(benchmark::State& state) {
  Herd herd(static_cast<int>(state.range(0)));
  herd.gather();
  for (auto _ : state) herd.world.step();
}
BENCHMARK(wandering_mobs_with_saves)->Arg(1000)->Arg(10000)->Iterations(400)->Unit(benchmark::kMillisecond);

void memory_of_a_mob(benchmark::State& state) {
  constexpr int count = 10000;
  Herd herd(count);
  const double before = heap_bytes();
  for (auto _ : state) herd.gather();
  state.counters["bytes"] = (heap_bytes() - before) / count;
}
BENCHMARK(memory_of_a_mob)->Iterations(1)->Unit(benchmark::kMillisecond);
TARGET(.what = "Memory of a mob", .figure = {"memory_of_a_mob", "bytes"}, .at_most = 2_KiB);

/// A wolf's search for a player who is walled in on open ground.
void failed_path_search_of_a_wolf(benchmark::State& state) {
  Herd meadow(1600);
  meadow.world.enclose({{0, 1, 0}, {0, 1, 0}}, "default:stone", 3);
  for (auto _ : state) {
    benchmark::DoNotOptimize(find_path(meadow.world.map(), {16, 1, 0}, {0, 1, 0},
                                       {.max_drop = 4, .barriers = &meadow.world.mobs().nodes.fences}));
  }
}
BENCHMARK(failed_path_search_of_a_wolf)->Unit(benchmark::kMillisecond);
TARGET(.what = "A failed path search at distance 16", .figure = {"failed_path_search_of_a_wolf"},
       .at_most = 2_ms);

}  // namespace
}  // namespace loam
