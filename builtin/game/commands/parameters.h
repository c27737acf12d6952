// Taking a command's parameter text apart. The pieces point into it.
#pragma once

#include <optional>
#include <string_view>

namespace loam {

struct WordAndRest {
  std::string_view word, rest;
};

/// What stands before the first blank, and what follows the blanks there. Either may be empty.
WordAndRest split_first_word(std::string_view text);
/// The first word, and all that follows the one blank behind it. Nothing when either would be empty.
std::optional<WordAndRest> split_word_and_text(std::string_view text);

/// Takes the leading characters that are among `allowed` off the text, and gives them.
std::string_view take_run(std::string_view& text, std::string_view allowed);
inline std::string_view take_digits(std::string_view& text) { return take_run(text, "0123456789"); }
inline void skip_blanks(std::string_view& text) { take_run(text, " "); }

/// Whether the word is written as a number, but as one too large to hold, or as infinity or "nan": such a
/// word is no number to read, and yet no word to take for a name or a message either.
bool is_absurd_number(std::string_view word);

}  // namespace loam
