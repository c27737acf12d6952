/*
 * Times a lever that switches a whole field of wires, and a bare action queue that is filled and
 * run. Both go at two sizes ten times apart, and the targets allow twelve times the time for ten
 * times the work, so a cost that grows much faster than the size shows up. The worlds are built
 * before the timed loop, so laying wires does not count.
 */
#include "bench/target.h"
#include "tests/games/default/files/bluestone/circuit_world.h"

namespace loam {
namespace {

/// One iteration switches every wire once: on and off by turns.
void switch_wires(benchmark::State& state, bool as_a_sheet) {
  constexpr int row_length = 100;
  const int wires = static_cast<int>(state.range(0));
  CircuitWorld world;
  // Rows that touch make a sheet; rows that lie apart are joined into a comb by one more wire each.
  const int spacing = as_a_sheet ? 1 : 2;
  for (int row = 0; row < wires / row_length; ++row) {
    // Both shapes come to 100 wires a row: a sheet's row runs from x = 1 to 100, a comb's from 1
    // to 99 with the joining wire as the hundredth.
    world.lay_wire({{1, 1, row * spacing}, {row_length - spacing + 1, 1, row * spacing}});
    if (!as_a_sheet) world.build({1, 1, row * spacing + 1}, wire_item);
  }
  const NodePos lever{0, 1, 0};
  world.build(lever, circuit_parts::lever, circuit_parts::facing_east);
  Lumicor& lumicor = world.lumicor();

  for (auto _ : state) {
    const Node node = world.map().get(lever);
    lumicor.announce(lever, lumicor.flipstate(lever, node), rule_presets::buttonlike_get(node));
    lumicor.queue.run_pass(0.2);
  }
  // The lever may end on or off, depending on the number of iterations, so the last row is
  // compared with the lever and not with a fixed state.
  if (world.is_on({50, 1, (wires / row_length - 1) * spacing}) != world.is_on(lever)) {
    state.SkipWithError("The signal did not reach the last row");
  }
}
BENCHMARK_CAPTURE(switch_wires, comb, false)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(switch_wires, sheet, true)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
TARGET(.what = "Switching a comb of 10,000 wires", .figure = {"switch_wires/comb/10000"}, .at_most = 3_ms);
TARGET(.what = "Switching a comb of 100,000 wires, against 10,000", .figure = {"switch_wires/comb/100000"},
       .baseline = {"switch_wires/comb/10000"}, .at_most = 12_times);
TARGET(.what = "Switching a sheet of 10,000 wires", .figure = {"switch_wires/sheet/10000"}, .at_most = 3_ms);
TARGET(.what = "Switching a sheet of 100,000 wires, against 10,000", .figure = {"switch_wires/sheet/100000"},
       .baseline = {"switch_wires/sheet/10000"}, .at_most = 12_times);

/// Adds keyed actions of mixed priorities, four at each position, and runs them.
void circuit_queue_pass(benchmark::State& state) {
  ActionQueue queue;
  queue.add_function("activate", [](const CircuitAction& action) { benchmark::DoNotOptimize(&action); });
  for (auto _ : state) {
    for (int n = 0; n < state.range(0); ++n) {
      // Within a round, n = 0 to 3 share a position and differ in the link, and n = 4 moves on to
      // x = 1. The priorities come scattered between 1 and 1/101: 1, 1/38, 1/75, 1/11.
      queue.add_action({.pos = {n / 4 % 100, 1, n / 400},
                        .func = "activate",
                        .params = {.link = six_directions[n % 4]},
                        .owcheck = ReplacementKey::link,
                        .priority = 1.0 / (1 + n * 37 % 101)});
    }
    queue.run_pass(0.2);
  }
}
BENCHMARK(circuit_queue_pass)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);
TARGET(.what = "Adding and running 10,000 circuit actions, against 1,000",
       .figure = {"circuit_queue_pass/10000"}, .baseline = {"circuit_queue_pass/1000"}, .at_most = 12_times);

}  // namespace
}  // namespace loam
