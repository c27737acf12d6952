#include "bench/target.h"
#include "engine/objects/path_search.h"
#include "tests/engine/objects/probe.h"

namespace loam {
namespace {

constexpr double step_length = 0.05;

/// Probes stand three nodes apart on a square of floor around the origin.
void add_crowd(World& world, int count) {
  const int side = static_cast<int>(std::ceil(std::sqrt(count)));
  const int reach = side * 3 / 2 + 3;
  world.fill({{-reach, 0, -reach}, {reach, 0, reach}}, "test:floor");
  for (int i = 0; i < count; ++i) {
    add_probe(world,
              NodePos{(i % side - side / 2) * 3 + 2, 0, (i / side - side / 2) * 3 + 2}.centre().raised(0.5));
  }
}

/// The engine's share of a step of 1,000 entities that pace to and fro at the given speed.
void step_entities(benchmark::State& state, double speed, double gravity) {
  World world(probe_world());
  Objects& objects = world.engine().objects;
  world.join("ann");
  add_crowd(world, 1000);
  const std::vector<ObjectRef> crowd = world.entities("test:probe");
  int steps = 0;
  for (auto _ : state) {
    if (steps++ % 20 == 0) {
      speed = -speed;
      for (ObjectRef probe : crowd) {
        probe.set_velocity(yaw_to_dir(probe.id()) * speed);
        probe.set_acceleration({0, -gravity, 0});
      }
    }
    objects.step(step_length);
  }
  state.counters["entities"] = static_cast<double>(world.entities("test:probe").size());
}
BENCHMARK_CAPTURE(step_entities, at_rest, 0, 0);
BENCHMARK_CAPTURE(step_entities, standing_under_gravity, 0, 10);
BENCHMARK_CAPTURE(step_entities, walking, 1, 10);

/// By the number of objects, always at the same density, and the radius.
void radius_search(benchmark::State& state) {
  World world(probe_world());
  add_crowd(world, static_cast<int>(state.range(0)));
  const double radius = static_cast<double>(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(world.engine().objects.within({1, 1, 1}, radius));
}
BENCHMARK(radius_search)->Args({200, 5})->Args({20000, 5})->Args({200, 96});
TARGET(.what = "A radius search among 20,000 objects, against 200 at the same density",
       .figure = {"radius_search/20000/5"}, .baseline = {"radius_search/200/5"}, .at_most = 2_times);

void count_objects_around(benchmark::State& state) {
  World world(probe_world());
  add_crowd(world, 20000);
  for (auto _ : state) benchmark::DoNotOptimize(world.engine().objects.count_around({1, 1, 1}));
}
BENCHMARK(count_objects_around);

/// The goal is on a pillar in an open plain, so every cell in range is tried.
void failed_path_search(benchmark::State& state) {
  World world(probe_world());
  world.fill({{-40, 0, -40}, {40, 0, 40}}, "test:floor");
  world.fill({{16, 1, 0}, {16, 3, 0}}, "test:floor");
  for (auto _ : state) benchmark::DoNotOptimize(find_path(world.map(), {0, 1, 0}, {16, 4, 0}, {}));
}
BENCHMARK(failed_path_search)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace loam
