// Reading and changing nodes, each beside a flat array, and what blocks cost in memory.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "tests/engine/map/bare_map.h"

namespace loam {
namespace {

constexpr Box land{{-32, -32, -32}, {47, 47, 47}};

struct Speckled : BareMap {
  Speckled() {
    map->emerge_now(land);
    for (const NodePos pos : land) {
      if (random.one_in(3)) map->set(pos, types.node("glass"));
    }
    flat = map->read_area(land);
    for (NodePos& pos : scattered)
      pos = {random.range(-32, 47), random.range(-32, 47), random.range(-32, 47)};
  }

  VoxelArea flat;
  std::vector<NodePos> scattered{1 << 16};
};

void read_all(benchmark::State& state, const auto& positions, std::int64_t count, const auto& read) {
  for (auto _ : state) {
    for (const NodePos pos : positions) {
      Node node = read(pos);
      benchmark::DoNotOptimize(node);
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void sweep_flat_array(benchmark::State& state) {
  const Speckled world;
  read_all(state, land, land.volume(), [&](NodePos pos) { return world.flat[pos]; });
}
BENCHMARK(sweep_flat_array);

void sweep_map(benchmark::State& state) {
  const Speckled world;
  read_all(state, land, land.volume(), [&map = *world.map](NodePos pos) { return map.get(pos); });
}
BENCHMARK(sweep_map);

void random_reads_flat_array(benchmark::State& state) {
  const Speckled world;
  read_all(state, world.scattered, std::ssize(world.scattered), [&](NodePos pos) { return world.flat[pos]; });
}
BENCHMARK(random_reads_flat_array);

void random_reads_map(benchmark::State& state) {
  const Speckled world;
  read_all(state, world.scattered, std::ssize(world.scattered),
           [&map = *world.map](NodePos pos) { return map.get(pos); });
}
BENCHMARK(random_reads_map);

void fill_and_clear_160_cubed(benchmark::State& state) {
  BareMap map;
  for (auto _ : state) {
    for (const char* name : {"stone", "air"}) map.fill({{0, 0, 0}, {159, 159, 159}}, name);
    benchmark::DoNotOptimize(map->light({}));
  }
}
BENCHMARK(fill_and_clear_160_cubed)->Unit(benchmark::kMillisecond);

void uniform_block_memory(benchmark::State& state) {
  const auto bytes_in_use = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
  for (auto _ : state) {
    BareMap map;
    const double before = bytes_in_use();
    map->emerge_now(Box::around({}, 250));
    state.counters["bytes_a_block"] = (bytes_in_use() - before) / map->loaded_block_count();
  }
}
BENCHMARK(uniform_block_memory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace loam
