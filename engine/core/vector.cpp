/*
 * Writes positions as text through `cat` and reads them back with the splitting and number helpers
 * of text.h.
 */
#include "engine/core/vector.h"

#include "engine/core/text.h"

namespace loam {

std::string to_string(NodePos pos) { return cat('(', pos.x, ',', pos.y, ',', pos.z, ')'); }

std::string to_string(Vec3 point) { return cat('(', point.x, ',', point.y, ',', point.z, ')'); }

std::string to_string(Vec3 point, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Halves go up, also below zero: with one decimal 1.25 gives 1.3 and -1.25 gives -1.2.
  const auto rounded = [scale](double number) { return std::floor(number * scale + 0.5) / scale; };
  return to_string(Vec3{rounded(point.x), rounded(point.y), rounded(point.z)});
}

std::optional<Vec3> parse_pos(std::string_view text) {
  text = trim(text);
  if (text.starts_with('(') && text.ends_with(')')) text = text.substr(1, text.size() - 2);

  std::vector<double> numbers;
  for (std::string_view piece : split(text, ',')) {
    // `split_words` would drop an empty piece silently, and "1,,2,3" would then pass as three
    // numbers.
    if (trim(piece).empty()) return std::nullopt;
    for (std::string_view word : split_words(piece)) {
      const auto number = parse_number(word);
      if (!number) return std::nullopt;
      numbers.push_back(*number);
    }
  }
  if (numbers.size() != 3) return std::nullopt;
  return Vec3{numbers[0], numbers[1], numbers[2]};
}

}  // namespace loam
