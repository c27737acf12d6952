/*
 * Times the making of new land at several depths: the generator alone, the map's emerge around it,
 * the save to a database, and whole server steps while a player rides on or joins a new world. The
 * chunk benchmarks count an index up through scattered(), so that successive passes work at
 * different places. Some results are not times but counters, such as the bytes of a saved chunk or
 * the longest step, and have targets of their own. write_chunk_nodes does no generating; it gives
 * the baseline for a surface chunk.
 */
#include <chrono>

#include "bench/target.h"
#include "tests/world.h"

namespace loam {
namespace {

/// Far enough apart that the chunks sample seas, forests and mountains alike.
NodePos scattered(int index, int y) { return {index % 16 * 400, y, index / 16 % 64 * 400}; }

void generate_chunk(benchmark::State& state, const char* generator, int y) {
  World world({.generator = generator});
  Chunk chunk;
  int index = 0;
  for (auto _ : state) {
    // The places repeat after 16 * 64 = 1,024 passes; index 17, for example, lies at x 400, z 400.
    chunk.report.box = chunk_around(scattered(index++, y));
    world.engine().mapgen.generate(chunk);
  }
}
BENCHMARK_CAPTURE(generate_chunk, v7_surface, "v7", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generate_chunk, v7_underground, "v7", -80)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generate_chunk, v7_sky, "v7", 160)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generate_chunk, v6_surface, "v6", 0)->Unit(benchmark::kMillisecond);

/// With the light, and the cutting into blocks.
void emerge_chunk(benchmark::State& state, int y) {
  World world({.generator = "v7"});
  int index = 0;
  // Counts from 1, so the chunk at the origin is left out. The fixed 128 passes end well before
  // the places repeat, when the map could meet land it has already made.
  for (auto _ : state) world.map().emerge_now(chunk_around(scattered(++index, y)));
}
BENCHMARK_CAPTURE(emerge_chunk, v7_surface, 0)->Iterations(128)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(emerge_chunk, v7_sky, 160)->Iterations(128)->Unit(benchmark::kMillisecond);
TARGET(.what = "A `v7` surface chunk with ores, decorations and light (baseline: writing its nodes)",
       .figure = {"emerge_chunk/v7_surface"}, .baseline = {"write_chunk_nodes"}, .at_most = 12_ms);
TARGET(.what = "A chunk of sky", .figure = {"emerge_chunk/v7_sky"}, .at_most = 1_ms);

void save_surface_chunk(benchmark::State& state) {
  World world({.generator = "v7"});
  // Separate from the world's own database, and kept for all passes.
  const auto database = Database::in_memory();
  int index = 0;
  double total = 0, largest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const Box box = chunk_around(scattered(++index, 0));
    world.map().emerge_now(box);
    Database::Transaction transaction(*database);
    state.ResumeTiming();
    // The timed part is this write and the commit; emerging the land and measuring its size are
    // not.
    world.map().write_changes(transaction);
    transaction.commit();
    state.PauseTiming();
    world.map().changes_saved();
    double bytes = 0;
    for (const BlockPos block : database->blocks(BlockTable::nodes)) {
      // The database still holds the chunks of earlier passes, so only blocks that start inside
      // this pass's box are added up.
      if (box.contains(block.origin())) bytes += database->read(BlockTable::nodes, block)->size();
    }
    total += bytes;
    largest = std::max(largest, bytes);
    state.ResumeTiming();
  }
  // The index started at 0 and went up once a pass, so here it equals the number of chunks saved.
  state.counters["mean_bytes"] = total / index;
  state.counters["largest_bytes"] = largest;
}
BENCHMARK(save_surface_chunk)->Iterations(64)->Unit(benchmark::kMillisecond);
TARGET(.what = "A surface chunk on disk, on average", .figure = {"save_surface_chunk", "mean_bytes"},
       .at_most = 64_KiB);
TARGET(.what = "A surface chunk on disk, the largest", .figure = {"save_surface_chunk", "largest_bytes"});

/// The floor under the figures above.
void write_chunk_nodes(benchmark::State& state) {
  VoxelArea area(chunk_around({}));
  for (auto _ : state) {
    std::fill(area.nodes().begin(), area.nodes().end(), Node{ContentId::ignore});
    benchmark::DoNotOptimize(area.nodes().data());
    // Together with the line above, this makes the compiler carry out writes that nothing reads.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(write_chunk_nodes)->Unit(benchmark::kMillisecond);

/// A player rides eastward at the pace of a fast cart, while the land ahead is made, villages and all.
void ride_into_new_land(benchmark::State& state) {
  using Stopwatch = std::chrono::steady_clock;
  constexpr double speed = 10, height = 30, step_length = 0.05;
  // The fixed seed gives every run the same land to ride over.
  World world({.settings = {{"enable_damage", "false"}}, .generator = "v7", .seed = 3});
  const auto ann = world.join("ann");
  Clock& clock = world.engine().clock;
  // Villages come only a while after the start.
  clock.set_wall_time(clock.wall_time() + 600);
  double x = ann.pos().x, longest = 0;
  for (auto _ : state) {
    // Each pass moves her 10 * 0.05 = 0.5 nodes, so the 2,400 passes cover 1,200 nodes.
    ann.set_pos({x += speed * step_length, height, 0});
    const auto start = Stopwatch::now();
    world.step();
    const double seconds = std::chrono::duration<double>(Stopwatch::now() - start).count();
    // With manual time, this is what gets reported, so placing the player is left out.
    state.SetIterationTime(seconds);
    // Kept apart because the mean over 2,400 steps would hide a single slow one.
    longest = std::max(longest, seconds);
  }
  state.counters["longest_step_seconds"] = longest;
}
BENCHMARK(ride_into_new_land)->UseManualTime()->Iterations(2400)->Unit(benchmark::kMillisecond);
TARGET(.what = "A step while riding into new land, the longest",
       .figure = {"ride_into_new_land", "longest_step_seconds"}, .at_most = 50_ms);

void start_new_world_and_join(benchmark::State& state) {
  std::uint64_t seed = 0;
  // A new seed for each pass gives other land each time. The world is a temporary, so tearing it
  // down is timed as well.
  for (auto _ : state) World({.generator = "v7", .seed = ++seed}).join("ann");
}
BENCHMARK(start_new_world_and_join)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace loam
