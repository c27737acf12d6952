#pragma once

#include <string_view>
#include <vector>

namespace loam {

struct ColoredRun {
  /// Empty for the ordinary colour.
  std::string_view color;
  std::string_view text;
};

/// The pieces between the marks of `colorize`, for whoever draws a text. They point into `text`.
std::vector<ColoredRun> colored_runs(std::string_view text);

}  // namespace loam
