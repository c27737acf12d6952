#pragma once

#include <map>
#include <ostream>
#include <span>
#include <string>

#include "bench/target.h"

namespace loam {

/// Shows the runs as they end, and keeps their figures for the table of targets.
class Scoreboard : public benchmark::ConsoleReporter {
 public:
  Scoreboard() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override;

  /// In Markdown. A target that lacks a figure is left out, unless all were expected.
  /// Gives whether every benchmark worked; a missed target is no failure.
  bool print_table(std::ostream& out, std::span<const Target> targets, bool expect_all) const;

 private:
  /// The median, where the benchmark was repeated.
  std::optional<Quantity> measured(const Figure& figure) const;

  /// By benchmark and counter.
  std::map<std::pair<std::string, std::string>, std::vector<double>> figures_;
  bool any_failed_ = false;
};

}  // namespace loam
