#pragma once

#include <string>
#include <string_view>

namespace loam {

/// The text without control characters other than line breaks, so that what a player wrote cannot steer a
/// terminal. Its colours become the terminal's, or go.
std::string printable(std::string_view text, bool with_colors = false);

}  // namespace loam
