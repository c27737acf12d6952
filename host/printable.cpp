/*
 * Makes text fit for a terminal by going through its coloured runs, blanking control characters
 * and, on request, writing each run's colour as an escape sequence.
 */
#include "host/printable.h"

#include <charconv>

#include "engine/core/colored_runs.h"
#include "engine/core/text.h"

namespace loam {
namespace {

/// Empty for anything but "#RRGGBB".
std::string terminal_color(std::string_view color) {
  unsigned rgb = 0;
  // The length is checked first, so the six digits exist; a bad digit stops the parse before the
  // end.
  if (color.size() != 7 || std::from_chars(&color[1], &color[1] + 6, rgb, 16).ptr != &color[1] + 6) return "";
  // #ff8000 gives 255;128;0.
  return cat("\x1b[38;2;", rgb >> 16, ';', rgb >> 8 & 0xff, ';', rgb & 0xff, 'm');
}

}  // namespace

std::string printable(std::string_view text, bool with_colors) {
  std::string shown;
  for (const ColoredRun& run : colored_runs(text)) {
    const std::string color = with_colors ? terminal_color(run.color) : "";
    shown += color;
    for (const char c : run.text) {
      // Bytes of UTF-8 above 0x7f may be negative as char, and without the cast would count as
      // control characters.
      const bool is_control = (static_cast<unsigned char>(c) < ' ' && c != '\n') || c == 0x7f;
      shown += is_control ? ' ' : c;
    }
    if (!color.empty()) shown += "\x1b[0m";
  }
  return shown;
}

}  // namespace loam
