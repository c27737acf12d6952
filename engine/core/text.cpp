/*
 * Converts between values and text, and cuts, searches and quotes text. Functions that return
 * views point into the text they were given, so that text has to outlive the result. The parsers
 * accept a text only as a whole, and `quote_text` and `take_quoted_text` are a pair: what the
 * first writes, the second reads back byte for byte.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <charconv>

namespace loam {
namespace {

// The same six characters that `trim` removes. `split_words` needs the two to agree: a blank that
// `trim` left in front would give an empty word, and the loop would not move on.
constexpr std::string_view blanks = " \t\n\r\f\v";

std::string format_number(double value, std::chars_format format, int precision) {
  // Room for the longest case: the largest double has 309 digits before the point, and
  // `fixed_text` asks for at most 20 after it.
  std::array<char, 400> digits;
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value, format, precision);
  return {digits.data(), written.ptr};
}

template <typename Number>
std::optional<Number> parse_whole_text(std::string_view text) {
  text = trim(text);
  // `from_chars` knows no leading plus. In "+-5" the plus is left standing, so that the text is
  // refused and not read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // A rest such as the "px" in "12px" refuses the text, and so does a number out of range.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

/// What follows a backslash: a letter, the character itself or three decimal digits.
std::optional<char> take_escaped(std::string_view& rest) {
  if (rest.empty()) return std::nullopt;
  if (const char c = rest.front(); c == 'n' || c == '"' || c == '\\') {
    rest.remove_prefix(1);
    return c == 'n' ? '\n' : c;
  }
  // A byte as the target makes `from_chars` refuse values above 255, such as \300.
  unsigned char byte = 0;
  const auto [end, error] =
      std::from_chars(rest.data(), rest.data() + std::min<std::size_t>(rest.size(), 3), byte);
  if (error != std::errc{}) return std::nullopt;
  rest.remove_prefix(end - rest.data());
  return static_cast<char>(byte);
}

}  // namespace

std::string number_text(double value) {
  // Whole numbers are written in full, so 1e15 does not become "1e+15". The bound keeps the cast
  // within `std::int64_t`.
  if (std::abs(value) < 1e18 && value == std::trunc(value))
    return std::to_string(static_cast<std::int64_t>(value));
  // Fourteen digits hide rounding noise: 0.1 + 0.2 gives "0.3".
  return format_number(value, std::chars_format::general, 14);
}

std::string fixed_text(double value, int decimals) {
  return format_number(value, std::chars_format::fixed, std::clamp(decimals, 0, 20));
}

void append(std::string& text, std::string_view piece) { text += piece; }
void append(std::string& text, char piece) { text += piece; }
void append(std::string& text, double piece) { text += number_text(piece); }
void append(std::string& text, NodePos piece) { text += to_string(piece); }
void append(std::string& text, Vec3 piece) { text += to_string(piece); }

std::optional<double> parse_number(std::string_view text) {
  const auto number = parse_whole_text<double>(text);
  // `from_chars` also reads "inf" and "nan".
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> parse_int(std::string_view text) { return parse_whole_text<int>(text); }

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    const std::size_t end = text.find(separator);
    // Neighbouring separators give empty pieces: "a,,b" has three. An empty text has one, which is
    // empty.
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string_view> split_words(std::string_view text) {
  std::vector<std::string_view> words;
  for (text = trim(text); !text.empty(); text = trim(text.substr(words.back().size()))) {
    words.push_back(text.substr(0, text.find_first_of(blanks)));
  }
  return words;
}

std::string_view trim(std::string_view text) {
  const auto is_blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string to_lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // Only ASCII letters change, so the bytes of UTF-8 characters stay whole.
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at the front forever, so the text then comes back unchanged.
  while (!from.empty()) {
    const std::size_t found = text.find(from);
    if (found == std::string_view::npos) break;
    result.append(text.substr(0, found)).append(to);
    // The search goes on behind the match, so a `to` that contains `from` is not replaced again.
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

std::string_view truncate_utf8(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  // In UTF-8 the bytes after a character's first have the form 10xxxxxx. If the first byte to be
  // cut off is one of these, the cut moves back to where its character begins: a two-byte
  // character with `max_bytes` 1 leaves nothing.
  const auto continues_character = [](char c) { return (c & 0xc0) == 0x80; };
  while (max_bytes > 0 && continues_character(text[max_bytes])) --max_bytes;
  return text.substr(0, max_bytes);
}

std::string quote_text(std::string_view text) {
  std::string result = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      result += {'\\', c};
    } else if (c == '\n') {
      result += "\\n";
    } else if (byte < ' ' || byte == 0x7f) {
      // Three digits each time: a tab before the digit 5 becomes \0095, and the reader, which
      // takes at most three, leaves the 5 alone.
      result += cat('\\', byte / 100, byte / 10 % 10, byte % 10);
    } else {
      result += c;
    }
  }
  return result += '"';
}

std::optional<std::string> take_quoted_text(std::string_view& rest) {
  if (!rest.starts_with('"')) return std::nullopt;
  rest.remove_prefix(1);
  std::string text;
  while (!rest.empty()) {
    // Optional, so that a bad escape from `take_escaped` can end the loop. `rest` has moved on by
    // then; a caller that wants to try something else must put it back.
    std::optional<char> c = rest.front();
    rest.remove_prefix(1);
    if (c == '"') return text;
    if (c == '\\') c = take_escaped(rest);
    if (!c) break;
    text += *c;
  }
  return std::nullopt;
}

}  // namespace loam
