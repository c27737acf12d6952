/*
 * Wraps text in colour marks, and splits marked text into runs of one colour each.
 */
#include "engine/core/colored_runs.h"

#include "engine/core/text.h"

namespace loam {
namespace {

constexpr std::string_view color_mark = "\x1b{";
constexpr char color_mark_end = '}';

}  // namespace

std::string colorize(std::string_view color, std::string_view text) {
  return cat(color_mark, color, color_mark_end, text, color_mark, color_mark_end);
}

// The runs are views into `text`, whose characters must outlive them.
std::vector<ColoredRun> colored_runs(std::string_view text) {
  std::vector<ColoredRun> runs{{"", text}};
  while (true) {
    const std::size_t start = text.find(color_mark);
    // Without a start mark, `start` is npos and this search finds nothing either. A mark that is
    // never closed also ends the loop and stays in the text.
    const std::size_t end = text.find(color_mark_end, start);
    if (end == std::string_view::npos) return runs;
    runs.back().text = text.substr(0, start);
    const std::string_view color = text.substr(0, end).substr(start + color_mark.size());
    text.remove_prefix(end + 1);
    runs.push_back({color, text});
  }
}

std::string strip_colors(std::string_view text) {
  std::string plain;
  for (const ColoredRun& run : colored_runs(text)) plain += run.text;
  return plain;
}

}  // namespace loam
