// The text form of a `Value`: return {"an item", 2, name = true, ["any name"] = {x = 1}}
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/text.h"
#include "engine/core/value.h"

namespace loam {
namespace {

// Bounds the parser's recursion: the outermost table is read at depth 0, so 64 tables may nest and
// a 65th is refused.
constexpr int max_depth = 64;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_name_character(char c) {
  return is_digit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_plain_name(std::string_view name) {
  return !name.empty() && !is_digit(name.front()) && std::all_of(name.begin(), name.end(), is_name_character);
}

// Declared ahead because tables and values write each other.
void write_value(std::string& out, const Value& value);

void write_field_name(std::string& out, std::string_view name) {
  // A name such as x stands bare; one with a blank or a leading digit, or the empty one, goes into
  // brackets and quotes.
  out += is_plain_name(name) ? name : cat('[', quote_text(name), ']');
  out += " = ";
}

void write_number(std::string& out, double number) {
  std::array<char, 32> digits;
  // Without a precision, `to_chars` writes the shortest digits that read back as the same double,
  // so 0.1 stays 0.1.
  out.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
}

void write_table(std::string& out, const Value& table) {
  std::string_view separator;
  out += '{';
  for (const Value& item : table.items()) {
    // The first exchange yields the empty text and later ones the comma. Items and fields share
    // the separator, so the step from one to the other gets its comma too.
    out += std::exchange(separator, ", ");
    write_value(out, item);
  }
  for (const auto& [name, field] : table.fields()) {
    out += std::exchange(separator, ", ");
    write_field_name(out, name);
    write_value(out, field);
  }
  out += '}';
}

void write_value(std::string& out, const Value& value) {
  if (value.is_table()) {
    write_table(out, value);
  } else if (const auto number = value.number()) {
    write_number(out, *number);
  } else if (const auto text = value.text()) {
    out += quote_text(*text);
  } else if (const auto flag = value.flag()) {
    out += *flag ? "true" : "false";
  } else {
    out += "nil";
  }
}

// Reads from the front of `rest_`, which shrinks as pieces are taken; blanks before a piece are
// skipped. An empty optional means that the text is malformed, and it is passed up until
// `document` returns it.
class Parser {
 public:
  explicit Parser(std::string_view text) : rest_(text) {}

  std::optional<Value> document() {
    if (take_word() != "return") return std::nullopt;
    auto result = value(0);
    // Anything but blanks after the value spoils the whole text: "return 1 2" gives nothing.
    return trim(rest_).empty() ? std::move(result) : std::nullopt;
  }

 private:
  bool next_is(char c) {
    rest_ = trim(rest_);
    return rest_.starts_with(c);
  }

  bool take(char c) {
    if (!next_is(c)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  /// A name or a number.
  std::string_view take_word() {
    rest_ = trim(rest_);
    // Signs and points count as part of a word, so that -1.5e+3 is taken in one piece. Whether the
    // word means anything is decided by the caller.
    const auto end = std::find_if_not(rest_.begin(), rest_.end(), [](char c) {
      return is_name_character(c) || c == '.' || c == '-' || c == '+';
    });
    const std::string_view word = rest_.substr(0, end - rest_.begin());
    rest_.remove_prefix(word.size());
    return word;
  }

  std::optional<Value> value(int depth) {
    if (take('{')) return depth < max_depth ? table(depth + 1) : std::nullopt;
    if (next_is('"')) {
      auto text = take_quoted_text(rest_);
      if (!text) return std::nullopt;
      return Value(std::move(*text));
    }
    const std::string_view word = take_word();
    if (word == "nil") return Value();
    if (word == "true" || word == "false") return Value(word == "true");
    // The last chance for a word: a bare name that is none of the words above, or no word at all,
    // is refused here.
    if (const auto number = parse_number(word)) return Value(*number);
    return std::nullopt;
  }

  /// Takes "name =", "["name"] =" or "[number] =" if that comes next. A number key is kept as its text.
  std::optional<std::string> take_field_name() {
    // An item can begin like a field. In {true, 2} the word "true" is taken as a possible name, no
    // = follows, and `rest_` goes back so that `value` can read it again.
    const std::string_view before = rest_;
    if (take('[')) {
      auto name = next_is('"') ? take_quoted_text(rest_) : number_key();
      if (name && take(']') && take('=')) return name;
    } else if (const std::string_view word = take_word(); is_plain_name(word) && take('=')) {
      return std::string(word);
    }
    rest_ = before;
    return std::nullopt;
  }

  std::optional<std::string> number_key() {
    const std::string_view word = take_word();
    if (!parse_number(word)) return std::nullopt;
    // The word is kept as written, so [1] and [1.0] become two different names.
    return std::string(word);
  }

  std::optional<Value> table(int depth) {
    std::vector<Value> items;
    std::vector<Value::Field> fields;
    while (!take('}')) {
      // The name has to be tried first, since `value` would take the word in front of the = as a
      // value.
      auto name = take_field_name();
      auto entry = value(depth);
      // A comma may also stand before the closing brace, as in {1, 2,}, but {1 2} is refused.
      if (!entry || !(take(',') || next_is('}'))) return std::nullopt;
      if (name) {
        fields.emplace_back(std::move(*name), std::move(*entry));
      } else {
        items.push_back(std::move(*entry));
      }
    }
    // Items and fields may be mixed in the text. They are collected apart, and the items keep
    // their own order: {1, x = 2, 3} has the items 1 and 3.
    Value result = Value::record(std::move(fields));
    for (Value& item : items) result.push_back(std::move(item));
    return result;
  }

  std::string_view rest_;
};

}  // namespace

std::string serialize(const Value& value) {
  std::string text = "return ";
  write_value(text, value);
  return text;
}

std::optional<Value> deserialize(std::string_view text) { return Parser(text).document(); }

RecordText& RecordText::field(std::string_view name, double number) {
  begin_field(name);
  // `to_chars` would write inf or nan, which the parser does not accept as a number, and one such
  // field would make the whole text unreadable.
  if (std::isfinite(number)) {
    write_number(text_, number);
  } else {
    text_ += "nil";
  }
  return *this;
}

RecordText& RecordText::field(std::string_view name, std::string_view text) {
  begin_field(name);
  text_ += quote_text(text);
  return *this;
}

RecordText& RecordText::field(std::string_view name, std::span<const std::string> texts) {
  begin_field(name);
  std::string_view separator;
  // The same form as a table that has only items, so the parser reads it as one.
  text_ += '{';
  for (const std::string& text : texts) {
    text_ += std::exchange(separator, ", ");
    text_ += quote_text(text);
  }
  text_ += '}';
  return *this;
}

void RecordText::begin_field(std::string_view name) {
  // `separator_` lives on between calls, which puts a comma between fields added one by one.
  text_ += std::exchange(separator_, ", ");
  write_field_name(text_, name);
}

}  // namespace loam
