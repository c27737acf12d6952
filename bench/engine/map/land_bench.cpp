// The map's share of new land: cutting a generated chunk into blocks, lighting and loading them.
#include "bench/target.h"
#include "tests/engine/map/bare_map.h"
#include "tests/world.h"

namespace loam {
namespace {

/// The game's own terrain, generated once so that only the map's work is timed.
class Replay : ChunkSource, MapListener {
 public:
  explicit Replay(NodePos pos) : chunk_{.report = {.box = chunk_around(pos)}} {
    engine_.mapgen.generate(chunk_);
    start_afresh();
  }

  void start_afresh() {
    // The map was made over the old database, so it has to go before that database is replaced.
    map.reset();
    database = Database::in_memory();
    reopen();
  }
  void reopen() {
    // Plain new, because the bases are private: make_unique would have to turn *this into a
    // ChunkSource and a MapListener outside the class, which does not compile.
    map.reset(new Map(engine_.types, *database, *this, *this, engine_.clock, engine_.random, engine_.log));
  }
  void save() const {
    Database::Transaction transaction(*database);
    map->write_changes(transaction);
    transaction.commit();
    // Comes after the commit, so that the map is not told of a save that has yet to succeed.
    map->changes_saved();
  }
  void emerge() const { map->emerge_now(chunk_.report.box); }

  std::unique_ptr<Database> database;
  std::unique_ptr<Map> map;
  // Set where the copying of the chunk must stay off the clock. It is null in load_surface_chunk,
  // which emerges once before its loop, where the timer may not be paused.
  benchmark::State* state = nullptr;

 private:
  void generate(Chunk& chunk) override {
    if (state) state->PauseTiming();
    // A copy, since chunk_ has to serve every later pass as well.
    chunk = chunk_;
    if (state) state->ResumeTiming();
  }
  void chunk_generated(const ChunkReport&) override {}
  void block_activated(BlockPos) override {}
  void block_deactivated(BlockPos) override {}
  void block_deleted(BlockPos) override {}
  void node_changing(NodePos, Node, Node) override {}

  // Must stand before engine_, which is bound to this world's engine.
  World world_{{.generator = "v7"}};
  Engine& engine_ = world_.engine();
  Chunk chunk_;
};

void cut_and_light_chunk(benchmark::State& state, NodePos pos) {
  Replay land(pos);
  land.state = &state;
  for (auto _ : state) {
    land.emerge();
    state.PauseTiming();
    // Without an empty map and database, the next pass would find its land already there.
    land.start_afresh();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(cut_and_light_chunk, surface, NodePos{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cut_and_light_chunk, other_surface, NodePos{900, 0, 400})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cut_and_light_chunk, sky, NodePos{0, 900, 0})->Unit(benchmark::kMillisecond);

void load_surface_chunk(benchmark::State& state) {
  Replay land({});
  land.emerge();
  land.save();
  for (auto _ : state) {
    // The new map starts with nothing loaded, so the emerge has to fetch the saved blocks from the
    // database. Replacing the old map is part of the time.
    land.reopen();
    land.emerge();
  }
}
BENCHMARK(load_surface_chunk)->Unit(benchmark::kMillisecond);

void map_step_on_generated_land(benchmark::State& state) {
  World world({.generator = "v7"});
  world.join("ann");
  world.wait(10);
  for (auto _ : state) {
    // The map is stepped here without the rest of the world, so the clock has to be moved on by
    // hand.
    world.engine().clock.advance(BareMap::step_length);
    world.map().step(BareMap::step_length);
  }
  state.counters["actions"] = world.map().periodic_actions().size();
}
BENCHMARK(map_step_on_generated_land)->Iterations(20'000)->Unit(benchmark::kMicrosecond);
TARGET(.what = "The periodic actions around one player on generated land, a step",
       .figure = {"map_step_on_generated_land"}, .at_most = 50_us);

}  // namespace
}  // namespace loam
