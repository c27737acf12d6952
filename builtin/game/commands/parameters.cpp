/*
 * Cuts parameter text into views of the caller's own string without copying, so the pieces last
 * only as long as that string does.
 */
#include "builtin/game/commands/parameters.h"

#include <charconv>
#include <cmath>

namespace loam {
namespace {

constexpr std::string_view blanks = " \t";

}  // namespace

WordAndRest split_first_word(std::string_view text) {
  const std::string_view word = text.substr(0, text.find_first_of(blanks));
  text.remove_prefix(word.size());
  take_run(text, blanks);
  return {word, text};
}

std::optional<WordAndRest> split_word_and_text(std::string_view text) {
  take_run(text, blanks);
  const std::string_view word = split_first_word(text).word;
  // Covers empty text, a lone word and a word with one blank behind it. For "bob  hi" the rest is
  // " hi", as just one blank is dropped.
  if (text.size() <= word.size() + 1) return std::nullopt;
  return WordAndRest{word, text.substr(word.size() + 1)};
}

std::string_view take_run(std::string_view& text, std::string_view allowed) {
  const std::string_view run = text.substr(0, text.find_first_not_of(allowed));
  text.remove_prefix(run.size());
  return run;
}

bool is_absurd_number(std::string_view word) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be used up, so "12x" is not absurd, while "1e999" and "inf" are.
  return !word.empty() && end == word.data() + word.size() &&
         (error != std::errc() || !std::isfinite(number));
}

}  // namespace loam
