// Runs the benchmarks, showing them on standard error, and prints the table of targets on standard output.
#include <iostream>

#include "bench/scoreboard.h"

std::vector<loam::Target>& loam::all_targets() {
  static std::vector<Target> targets;
  return targets;
}

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  loam::Scoreboard scoreboard;
  scoreboard.SetOutputStream(&std::cerr);
  if (benchmark::RunSpecifiedBenchmarks(&scoreboard) == 0) return 2;
  std::cerr << std::endl;
  return scoreboard.print_table(std::cout, loam::all_targets(), benchmark::GetBenchmarkFilter().empty()) ? 0
                                                                                                         : 1;
}
