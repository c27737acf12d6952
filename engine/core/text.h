// Putting texts together and taking them apart. Nothing here depends on the locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"

namespace loam {

/// A whole number without a point, any other with up to 14 significant digits.
std::string number_text(double value);
/// With exactly that many decimals.
std::string fixed_text(double value, int decimals);

void append(std::string& text, std::string_view piece);
void append(std::string& text, char piece);
void append(std::string& text, double piece);
void append(std::string& text, NodePos piece);
void append(std::string& text, Vec3 piece);
void append(std::string& text, std::integral auto piece) { text += std::to_string(piece); }

/// Texts, numbers and positions, one after the other: `cat(name, " digs ", node, " at ", pos)`.
template <typename... Pieces>
std::string cat(const Pieces&... pieces) {
  std::string text;
  (append(text, pieces), ...);
  return text;
}

template <typename Range>
std::string join(const Range& pieces, std::string_view separator) {
  std::string text;
  bool first = true;
  for (const auto& piece : pieces) {
    if (!first) text += separator;
    append(text, piece);
    first = false;
  }
  return text;
}

/// A finite decimal number and nothing else, blanks around it aside.
std::optional<double> parse_number(std::string_view text);
/// A whole number that fits and nothing else, blanks around it aside.
std::optional<int> parse_int(std::string_view text);

/// Empty pieces are kept. The pieces point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);
/// The runs of characters between blanks.
std::vector<std::string_view> split_words(std::string_view text);
std::string_view trim(std::string_view text);
/// ASCII letters only.
std::string to_lower(std::string_view text);
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);
/// At most that many bytes, ending on a UTF-8 character boundary.
std::string_view truncate_utf8(std::string_view text, std::size_t max_bytes);

constexpr bool contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

/// In double quotes and on one line, whatever bytes the text holds.
std::string quote_text(std::string_view text);
/// Reads what `quote_text` wrote from the front of `rest`, and moves `rest` past it.
std::optional<std::string> take_quoted_text(std::string_view& rest);

/// Marks a chat text or a label with a colour such as "#FF0000".
std::string colorize(std::string_view color, std::string_view text);
/// The text without the marks of `colorize`.
std::string strip_colors(std::string_view text);

}  // namespace loam
