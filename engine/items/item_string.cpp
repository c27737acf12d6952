// Item strings: NAME [COUNT [WEAR [TEXT] [FIELD=TEXT]...]], where the text without a field's name is the old
// single-string metadata. Any of the texts may be quoted.
#include <algorithm>

#include "engine/items/item_types.h"

namespace loam {
namespace {

// The cast keeps bytes above 127, as in UTF-8 text, from counting as negative and so ending a
// word.
bool ends_word(char c) { return static_cast<unsigned char>(c) <= ' ' || c == '=' || c == '"'; }

std::string as_word(std::string_view text) {
  return std::any_of(text.begin(), text.end(), ends_word) ? quote_text(text) : std::string(text);
}

std::string_view take_plain_word(std::string_view& rest) {
  const std::string_view word =
      rest.substr(0, std::find_if(rest.begin(), rest.end(), ends_word) - rest.begin());
  rest.remove_prefix(word.size());
  return word;
}

// Gives nothing at the end of the text or before a bare `=`, so an empty text has to be quoted.
std::optional<std::string> take_word(std::string_view& rest) {
  if (rest.starts_with('"')) return take_quoted_text(rest);
  const std::string_view word = take_plain_word(rest);
  return word.empty() ? std::nullopt : std::optional<std::string>(word);
}

// An absent number gives `when_absent`; a malformed or out-of-range one gives nothing, which makes
// the whole item string fail.
std::optional<int> take_number(std::string_view& rest, int when_absent, int max) {
  rest = trim(rest);
  if (rest.empty()) return when_absent;
  const auto number = parse_int(take_plain_word(rest));
  return number && *number >= 0 && *number <= max ? number : std::nullopt;
}

bool read_metadata(std::string_view rest, Fields& meta) {
  for (rest = trim(rest); !rest.empty(); rest = trim(rest)) {
    std::optional<std::string> text = take_word(rest);
    std::string field;
    if (text && rest.starts_with('=')) {
      rest.remove_prefix(1);
      // The word read first was the field's name, and the next one is its text: `a="b"` sets a to
      // b. With no text after the `=`, `text` ends up without a value and the read fails.
      field = *std::exchange(text, take_word(rest));
    }
    if (!text) return false;
    meta.set(field, *text);
  }
  return true;
}

}  // namespace

std::string ItemStack::to_string() const {
  if (empty()) return "";
  std::string text = as_word(name());
  const bool shows_wear = wear_ != 0 || !meta_.empty();
  // Parts are read back by position, so wear or metadata forces the count out too: one item with
  // wear 5 gives "NAME 1 5", three unworn ones without metadata "NAME 3".
  if (shows_wear || count_ != 1) text += cat(' ', count_);
  if (shows_wear) text += cat(' ', wear_);
  for (const auto& [field, value] : meta_)
    text += cat(' ', as_word(field), field.empty() ? "" : "=", quote_text(value));
  return text;
}

ItemStack ItemTypes::stack(std::string_view item_string) const {
  std::string_view rest = trim(item_string);
  ItemStack result =
      rest.starts_with('"') ? stack(take_quoted_text(rest).value_or(""), 1) : stack(take_plain_word(rest), 1);
  if (rest.empty()) return result;

  const auto count = take_number(rest, 1, ItemStack::max_count);
  const auto wear = take_number(rest, 0, max_wear);
  if (!count || !wear || !read_metadata(rest, result.meta_)) return {};
  result.set_wear(*wear);
  // This also clears metadata that was read into a stack without a type or with the count 0.
  result.set_count(*count);
  return result;
}

}  // namespace loam
