// What a benchmark should reach is said once, below that benchmark:
//
//     TARGET(.what = "A step with 1,000 moving carts", .figure = {"step_with_carts/1000"}, .at_most = 1_ms);
//     TARGET(.what = "Ten times the carts", .figure = {"step_with_carts/10000"},
//            .baseline = {"step_with_carts/1000"}, .at_most = 12_times);
//
// ./run-bench prints each figure beside its target.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

namespace loam {

struct Quantity {
  enum class Unit { seconds, bytes, times };

  double value;
  Unit unit;
};

constexpr Quantity operator""_us(unsigned long long n) { return {n * 1e-6, Quantity::Unit::seconds}; }
constexpr Quantity operator""_ms(unsigned long long n) { return {n * 1e-3, Quantity::Unit::seconds}; }
constexpr Quantity operator""_bytes(unsigned long long n) { return {n * 1.0, Quantity::Unit::bytes}; }
constexpr Quantity operator""_KiB(unsigned long long n) { return {n * 1024.0, Quantity::Unit::bytes}; }
constexpr Quantity operator""_MiB(unsigned long long n) { return {n * 1048576.0, Quantity::Unit::bytes}; }
constexpr Quantity operator""_times(unsigned long long n) { return {n * 1.0, Quantity::Unit::times}; }
constexpr Quantity operator""_times(long double n) { return {static_cast<double>(n), Quantity::Unit::times}; }

struct Figure {
  /// With its arguments, but without "/iterations:N" and the like.
  std::string_view benchmark;
  /// Its name ends in its unit: "seconds", "bytes" or "times". Without one the figure is the time of an
  /// iteration: processor time, unless the benchmark asks for real or manual time.
  std::string_view counter;
};

/// Without a limit the figure is only shown.
struct Target {
  std::string_view what;
  Figure figure;
  /// Shown beside the figure. A limit in `_times` is on the ratio of the two.
  Figure baseline;
  std::optional<Quantity> at_most, at_least;
};

/// Filled before `main`, like the list of the benchmarks themselves.
std::vector<Target>& all_targets();

#define TARGET(...) \
  [[maybe_unused]] const bool BENCHMARK_PRIVATE_NAME(target) = (all_targets().push_back({__VA_ARGS__}), true)

}  // namespace loam
