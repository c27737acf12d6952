/*
 * Collects figures while the benchmarks run and afterwards sets them against the targets.
 * ReportRuns files each measured value under the benchmark's name and counter; print_table then
 * looks up the median for each target, has it judged and writes a row. Times are kept in seconds
 * an iteration, whatever unit the benchmark is shown in, so they compare directly with the limits.
 */
#include "bench/scoreboard.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"

namespace loam {
namespace {

using Unit = Quantity::Unit;

struct Scale {
  Unit unit;
  double size;
  std::string_view name;
};

// Within a unit the scales must go from large to small, since text_of stops at the first that the
// value fills. 0.0125 s passes over "s" and becomes 12.5 ms; a value below the smallest scale
// stays in that one.
constexpr Scale scales[] = {
    {Unit::seconds, 1, "s"},       {Unit::seconds, 1e-3, "ms"},   {Unit::seconds, 1e-6, "µs"},
    {Unit::seconds, 1e-9, "ns"},   {Unit::bytes, 1 << 30, "GiB"}, {Unit::bytes, 1 << 20, "MiB"},
    {Unit::bytes, 1 << 10, "KiB"}, {Unit::bytes, 1, "bytes"},     {Unit::times, 1, "×"},
};

/// To three digits, in the largest scale that it fills.
std::string text_of(Quantity quantity) {
  Scale chosen{};
  for (const Scale& scale : scales) {
    if (scale.unit != quantity.unit) continue;
    chosen = scale;
    if (quantity.value >= scale.size) break;
  }
  const double number = quantity.value / chosen.size;
  const double precision = number < 10 ? 100 : number < 100 ? 10 : 1;
  return cat(std::round(number * precision) / precision, ' ', chosen.name);
}

Unit unit_of(const Figure& figure) {
  if (figure.counter.ends_with("bytes")) return Unit::bytes;
  return figure.counter.ends_with("times") ? Unit::times : Unit::seconds;
}

struct Row {
  std::string measured, limit, verdict;
};

Row judge(const Target& target, Quantity figure, std::optional<Quantity> baseline) {
  Row row{.measured = text_of(figure)};
  const std::optional<Quantity> limit = target.at_most ? target.at_most : target.at_least;
  if (baseline) {
    const Quantity ratio{figure.value / baseline->value, Unit::times};
    // A limit in seconds or bytes judges the figure itself, and the baseline is only shown.
    // Otherwise the ratio takes the figure's place: 25 ms against 2.5 ms reads "10 ×" and meets a
    // limit of 12.
    if (limit && limit->unit != Unit::times) {
      row.measured += cat(" (baseline ", text_of(*baseline), ')');
    } else {
      row.measured = cat(text_of(ratio), " (", row.measured, " against ", text_of(*baseline), ')');
      figure = ratio;
    }
  }
  if (limit) {
    const bool within = target.at_most ? figure.value <= limit->value : figure.value >= limit->value;
    row.limit = cat(target.at_most ? "≤ " : "≥ ", text_of(*limit));
    // The units must agree too: a limit in `_times` without a baseline leaves the figure in its
    // own unit, and so counts as missed.
    row.verdict = within && figure.unit == limit->unit ? "met" : "MISSED";
  }
  return row;
}

}  // namespace

void Scoreboard::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    any_failed_ |= run.error_occurred;
    // Aggregates of repeated runs are skipped, as measured() takes the median from the single
    // runs.
    if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
    const benchmark::BenchmarkName& parts = run.run_name;
    const std::string name = cat(parts.function_name, parts.args.empty() ? "" : "/", parts.args);
    // The time type is empty for processor time, and names real or manual time otherwise.
    const double seconds = parts.time_type.empty() ? run.cpu_accumulated_time : run.real_accumulated_time;
    figures_[{name, ""}].push_back(seconds / run.iterations);
    for (const auto& [counter, value] : run.counters) figures_[{name, counter}].push_back(value);
  }
}

bool Scoreboard::print_table(std::ostream& out, std::span<const Target> targets, bool expect_all) const {
  std::map<std::string, int> verdicts;
  out << "| What | Measured | Target | |\n|---|---|---|---|\n";
  for (const Target& target : targets) {
    const std::optional<Quantity> figure = measured(target.figure), baseline = measured(target.baseline);
    // A target that names a baseline needs that figure as well.
    const bool complete = figure && (baseline || target.baseline.benchmark.empty());
    if (!complete && !expect_all) continue;
    const Row row = complete ? judge(target, *figure, baseline) : Row{.verdict = "NO FIGURE"};
    ++verdicts[row.verdict];
    out << "| " << target.what << " | " << row.measured << " | " << row.limit << " | " << row.verdict
        << " |\n";
  }
  out << '\n' << verdicts["met"] << " met, " << verdicts["MISSED"] << " missed.\n";
  return !any_failed_ && verdicts["NO FIGURE"] == 0;
}

std::optional<Quantity> Scoreboard::measured(const Figure& figure) const {
  const auto found = figures_.find({std::string(figure.benchmark), std::string(figure.counter)});
  if (found == figures_.end()) return std::nullopt;
  std::vector<double> values = found->second;
  std::sort(values.begin(), values.end());
  // With an odd count both indices meet in the middle (1 and 1 of three values); with an even
  // count they are the two middle ones (1 and 2 of four).
  return Quantity{(values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2, unit_of(figure)};
}

}  // namespace loam
