#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace loam {

inline constexpr int exit_command_or_save_failed = 1;
inline constexpr int exit_could_not_start = 2;

/// What the program runs in.
struct Surroundings {
  /// The file descriptor from which commands come when there is no script.
  int input = -1;
  std::ostream& out;
  std::ostream& err;
  bool input_is_terminal = false;
  bool shows_colors = false;
  /// Whether a signal has asked the program to stop.
  std::function<bool()> is_interrupted = [] { return false; };
};

/// The whole of `loam`, from its command line to its exit status.
int run_program(const std::vector<std::string>& arguments, const Surroundings& surroundings);

}  // namespace loam
