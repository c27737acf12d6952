// Reading and changing nodes, each beside a flat array, and what blocks cost in memory.
#include "bench/memory.h"
#include "bench/target.h"
#include "tests/engine/map/bare_map.h"

namespace loam {
namespace {

// From -32 to 47 is 80 nodes a side, 512,000 in all.
constexpr Box land{{-32, -32, -32}, {47, 47, 47}};

// A map with about a third of its nodes turned to glass, and a flat copy of the same nodes to
// compare it with. The copy is taken after the last change, so both give the same answers. The
// scattered positions stay within the land, as the flat array holds nothing beyond it.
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

// Both the map and the flat array are read through this one loop, so their figures differ by the
// read alone. The count is passed in because positions may be a box or a vector.
void read_all(benchmark::State& state, const auto& positions, std::int64_t count, const auto& read) {
  for (auto _ : state) {
    for (const NodePos pos : positions) {
      Node node = read(pos);
      // Keeps the compiler from dropping a read whose result is not used.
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
  // The capture binds the map itself, so the pointer to it is not followed again at every read.
  read_all(state, land, land.volume(), [&map = *world.map](NodePos pos) { return map.get(pos); });
}
BENCHMARK(sweep_map);
TARGET(.what = "Reading 512,000 nodes in a sweep, against a flat array", .figure = {"sweep_map"},
       .baseline = {"sweep_flat_array"}, .at_most = 3_times);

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
TARGET(.what = "Reading 65,536 nodes at random, against a flat array", .figure = {"random_reads_map"},
       .baseline = {"random_reads_flat_array"}, .at_most = 5_times);

void fill_and_clear_160_cubed(benchmark::State& state) {
  BareMap map;
  for (auto _ : state) {
    // Two fills of 160 cubed, so 8,192,000 nodes are written in a pass, and the next pass starts
    // from air again.
    for (const char* name : {"stone", "air"}) map.fill({{0, 0, 0}, {159, 159, 159}}, name);
    benchmark::DoNotOptimize(map->light({}));
  }
}
BENCHMARK(fill_and_clear_160_cubed)->Unit(benchmark::kMillisecond);

void uniform_block_memory(benchmark::State& state) {
  for (auto _ : state) {
    BareMap map;
    // Taken once the map exists, so its own fixed cost is not shared out among the blocks.
    const double before = heap_bytes();
    map->emerge_now(Box::around({}, 250));
    // Has to be read while the map is alive, as its blocks are freed at the end of the pass.
    state.counters["bytes"] = (heap_bytes() - before) / map->loaded_block_count();
  }
}
BENCHMARK(uniform_block_memory)->Iterations(1)->Unit(benchmark::kMillisecond);
TARGET(.what = "Memory of a block of one kind of node", .figure = {"uniform_block_memory", "bytes"},
       .at_most = 200_bytes);

}  // namespace
}  // namespace loam
