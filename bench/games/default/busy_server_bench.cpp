// Whole server steps of a busy server, and of a lone player, on generated land.
#include <algorithm>
#include <chrono>

#include "bench/memory.h"
#include "bench/target.h"
#include "builtin/game/builtin.h"
#include "engine/server/spawn_place.h"
#include "tests/games/default/files/bluestone/circuit_world.h"

namespace loam {
namespace {

using Stopwatch = std::chrono::steady_clock;

double seconds_since(Stopwatch::time_point start) {
  return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

/// For every player: ten creatures, fifty dropped stacks and a circuit that is switched every second.
constexpr int mobs_per_player = 10, items_per_player = 50;
/// The players stand on a grid with this many nodes between them, each on land of its own.
constexpr int spacing = 48;
constexpr std::string_view animals[] = {"cow", "pig", "sheep_white", "chicken", "bunny"};

/// A line of wires from a lever to a lamp, which lights and darkens as the lever is pulled.
class Circuit {
 public:
  Circuit(CircuitWorld& world, NodePos lever) : lever_(lever) {
    constexpr int length = 8;
    world.build(lever, circuit_parts::lever, circuit_parts::facing_east);
    for (int x = 1; x <= length; ++x) world.build(lever + NodePos{x, 0, 0}, circuit_parts::wire);
    world.build(lever + NodePos{length + 1, 0, 0}, circuit_parts::lamp);
  }

  void pull(CircuitWorld& world, Player puller) const {
    const Node node = world.map().get(lever_);
    const auto& on_punch = world.engine().types.def(node).on_punch;
    if (on_punch) on_punch({.pos = lever_, .node = node, .puncher = puller});
  }

 private:
  NodePos lever_;
};

/// A player who walks the land, turns now and then, and digs what stands in the way or lies underfoot.
/// One who drowns or falls to death comes back at home, or the server would soon hold more corpses
/// than walkers.
class Walker {
 public:
  Walker(Engine& engine, Player player)
      : client_(engine, player), map_(engine.map), home_(round_to_node(player.pos())) {
    player.set_wielded_item(engine.types.stack("default:pick_steel"));
    client_.hold_keys({.up = true});
  }

  void act(Random& random) {
    const Player player = client_.player();
    if (!player) return;
    if (player.hp() <= 0) {
      (void)client_.respawn();
      player.set_pos(find_spawn_place(map_, home_).centre().raised(-0.5));
      digging_ = false;
    }
    if (random.one_in(40)) client_.look(random.real(0, 2 * pi), 0);
    client_.hold_keys({.up = true, .jump = random.one_in(4)});
    if (digging_) {
      if (client_.dig_time_left() <= 0) {
        (void)client_.finish_dig();
        digging_ = false;
      }
      return;
    }
    if (!random.one_in(20)) return;
    const Vec3 ahead = player.pos() + player.look_dir() * 1.0;
    const NodePos target = round_to_node(ahead).below(random.range(0, 1));
    digging_ = static_cast<bool>(client_.start_dig(target));
  }

 private:
  Client client_;
  Map& map_;
  NodePos home_;
  bool digging_ = false;
};

class BusyServer {
 public:
  explicit BusyServer(int players) {
    Random random(7);
    const int side = static_cast<int>(std::ceil(std::sqrt(players)));
    for (int i = 0; i < players; ++i) {
      const NodePos home{(i % side - side / 2) * spacing, 20, (i / side - side / 2) * spacing};
      const TestPlayer player = world.join_with_kit(cat("player", i));
      player.set_pos(find_spawn_place(world.map(), home).centre().raised(-0.5));
      walkers_.emplace_back(world.engine(), player);
      populate(player, random);
    }
    world.wait(5);
    // The land made for a hundred players is a save far larger than those of play. A server stepping in real
    // time stores it in the seconds to its next save; this one, stepping as fast as it can, waits for it
    // here.
    (void)world.engine().finish_saving();
  }

  /// One server step, and the players' requests that come in during it.
  void step() {
    world.step();
    for (Walker& walker : walkers_) walker.act(random_);
    // Each circuit is switched once a second, a twentieth of them in each step.
    const int steps_a_second = static_cast<int>(std::lround(1 / world.engine().step_length()));
    for (std::size_t i = step_count_++ % steps_a_second; i < circuits_.size(); i += steps_a_second) {
      circuits_[i].pull(world, world.engine().objects.player(cat("player", i)));
    }
  }

  CircuitWorld world{{
      .multiplayer = true,
      .settings = {{"mobs_spawn", "false"}},
      .generator = "v7",
      .on_disk = true,
  }};

 private:
  /// Creatures, items and a circuit around the player's place, each on the ground.
  void populate(Player player, Random& random) {
    const NodePos home = round_to_node(player.pos());
    const auto ground_near = [&](int from, int to) {
      const NodePos offset{random.range(from, to) * (random.one_in(2) ? 1 : -1), 10,
                           random.range(from, to) * (random.one_in(2) ? 1 : -1)};
      return find_spawn_place(world.map(), home + offset);
    };
    for (int i = 0; i < mobs_per_player; ++i) {
      world.engine().objects.add_entity(ground_near(4, 14).centre(),
                                        cat("mobs_animal:", random.pick(animals)));
    }
    for (int i = 0; i < items_per_player; ++i) {
      world.builtin().spawn_item(ground_near(3, 16).centre(), "default:cobble 3");
    }
    circuits_.emplace_back(world, ground_near(5, 10));
  }

  Random random_{11};
  std::vector<Walker> walkers_;
  std::vector<Circuit> circuits_;
  std::size_t step_count_ = 0;
};

/// A minute of play, twelve saves among it.
constexpr int steps_measured = 1200;

void busy_server(benchmark::State& state) {
  const double heap_before = heap_bytes();
  BusyServer server(static_cast<int>(state.range(0)));
  std::vector<double> step_times;
  step_times.reserve(steps_measured);
  for (auto _ : state) {
    const auto start = Stopwatch::now();
    server.step();
    step_times.push_back(seconds_since(start));
    state.SetIterationTime(step_times.back());
  }
  std::sort(step_times.begin(), step_times.end());
  state.counters["p99_seconds"] = step_times[step_times.size() * 99 / 100];
  state.counters["slowest_seconds"] = step_times.back();
  state.counters["bytes"] = heap_bytes() - heap_before;
  state.counters["objects"] = static_cast<double>(server.world.engine().objects.all().size());
}
BENCHMARK(busy_server)
    ->ArgName("players")
    ->Arg(10)
    ->Arg(100)
    ->Iterations(steps_measured)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
TARGET(.what = "A busy server's step: 100 players, 1,000 mobs, 5,000 items, 100 circuits",
       .figure = {"busy_server/players:100"}, .at_most = 5_ms);
TARGET(.what = "99 steps in 100 of the busy server, saves included",
       .figure = {"busy_server/players:100", "p99_seconds"}, .at_most = 25_ms);
TARGET(.what = "The slowest step of the busy server, saves included",
       .figure = {"busy_server/players:100", "slowest_seconds"}, .at_most = 50_ms);
TARGET(.what = "Memory of the busy server", .figure = {"busy_server/players:100", "bytes"},
       .at_most = 1024_MiB);
TARGET(.what = "The busy server, against a tenth of its load", .figure = {"busy_server/players:100"},
       .baseline = {"busy_server/players:10"}, .at_most = 12_times);

/// One player standing on generated land: how many times faster than real time the server runs.
void lone_player_standing(benchmark::State& state) {
  const double heap_before = heap_bytes();
  World world{{.generator = "v7", .on_disk = true}};
  world.join_with_kit("singleplayer");
  world.wait(10);
  double elapsed = 0;
  for (auto _ : state) {
    const auto start = Stopwatch::now();
    world.step();
    elapsed += seconds_since(start);
  }
  state.counters["times"] = world.engine().step_length() * static_cast<double>(state.iterations()) / elapsed;
  state.counters["bytes"] = heap_bytes() - heap_before;
}
BENCHMARK(lone_player_standing)->Iterations(2000)->Unit(benchmark::kMicrosecond);
TARGET(.what = "One player standing on generated land, against real time",
       .figure = {"lone_player_standing", "times"}, .at_least = 500_times);
TARGET(.what = "Memory of one player's world", .figure = {"lone_player_standing", "bytes"},
       .at_most = 64_MiB);

/// Memory over a walk of that many nodes along the land, in hops of a node at walking pace. What a walker
/// holds swings twofold with where it stands, for each row of chunks that its land reaches brings a
/// thousand new blocks and more, and a village site the land around it, all held for some seconds. So the
/// walk is weighed twice: by the most it held over its last 2,000 nodes, sampled every 100, and by what it
/// leaves once the player has stood until the longest such hold (30 s) has run out and a save has let the
/// land go.
void lone_player_walking(benchmark::State& state) {
  constexpr double seconds_to_settle = 40;
  constexpr int sampled_stretch = 2000, sample_spacing = 100;
  const int distance = static_cast<int>(state.range(0));
  const double heap_before = heap_bytes();
  World world{{.generator = "v7", .on_disk = true}};
  const TestPlayer player = world.join_with_kit("singleplayer");
  double late_peak = 0;
  for (auto _ : state) {
    for (int x = 0; x < distance; ++x) {
      if (x % 4 == 0) player.set_pos(find_spawn_place(world.map(), {x, 20, 0}).centre().raised(-0.5));
      world.wait(0.25);
      if (x >= distance - sampled_stretch && x % sample_spacing == 0)
        late_peak = std::max(late_peak, heap_bytes());
    }
  }
  state.counters["late_peak_bytes"] = late_peak - heap_before;
  state.counters["walking_bytes"] = heap_bytes() - heap_before;
  state.counters["walking_blocks"] = static_cast<double>(world.map().loaded_block_count());
  world.wait(seconds_to_settle);
  state.counters["bytes"] = heap_bytes() - heap_before;
  state.counters["blocks"] = static_cast<double>(world.map().loaded_block_count());
  state.counters["objects"] = static_cast<double>(world.engine().objects.all().size());
}
BENCHMARK(lone_player_walking)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kSecond);
TARGET(.what = "Memory after a walk of 20,000 nodes, against one of 2,000",
       .figure = {"lone_player_walking/20000", "bytes"}, .baseline = {"lone_player_walking/2000", "bytes"},
       .at_most = 1.5_times);
TARGET(.what = "The most memory over the last 2,000 nodes of a walk of 20,000, against a walk of 2,000",
       .figure = {"lone_player_walking/20000", "late_peak_bytes"},
       .baseline = {"lone_player_walking/2000", "late_peak_bytes"}, .at_most = 1.5_times);

}  // namespace
}  // namespace loam
