/*
 * Reads layout text back into elements and fills in its placeholders, both in one pass from the
 * front that honours backslash escapes. Parsing removes the escapes, while filling keeps them, so
 * a filled layout can still be parsed.
 */
#include "engine/server/form_layout.h"

#include <optional>

#include "engine/core/text.h"
#include "engine/server/form.h"

namespace loam {
namespace {

/// Takes the first element off the front of `rest`.
std::optional<FormElement> take_element(std::string_view& rest) {
  const std::size_t bracket = rest.find('[');
  if (bracket == std::string_view::npos) return std::nullopt;

  // Starts with one empty argument to append to, so "[;]" gives two empty ones; "[]" is cleared to
  // none below.
  FormElement element{std::string(trim(rest.substr(0, bracket))), {""}};
  for (std::size_t at = bracket + 1; at < rest.size(); ++at) {
    if (rest[at] == ']') {
      if (at == bracket + 1) element.arguments.clear();
      rest.remove_prefix(at + 1);
      return element;
    }
    if (rest[at] == ';') {
      element.arguments.emplace_back();
      continue;
    }
    // The next character is taken as text, so an escaped "]" or ";" ends nothing.
    if (rest[at] == '\\' && at + 1 < rest.size()) ++at;
    element.arguments.back() += rest[at];
  }
  return std::nullopt;
}

}  // namespace

std::vector<FormElement> parse_form_layout(std::string_view layout) {
  std::vector<FormElement> elements;
  while (auto element = take_element(layout)) elements.push_back(std::move(*element));
  return elements;
}

std::string fill_form_layout(std::string_view layout,
                             const std::function<std::string(std::string_view)>& text_of) {
  std::string filled;
  while (!layout.empty()) {
    const std::size_t brace = layout.starts_with("${") ? layout.find('}') : std::string_view::npos;
    if (brace != std::string_view::npos) {
      // The inserted text is not scanned again, so a "${" within it stays text.
      filled += escape_form_text(text_of(layout.substr(2, brace - 2)));
      layout.remove_prefix(brace + 1);
    } else {
      // A backslash and its character are copied together, which keeps an escaped "$" from
      // starting a placeholder.
      const std::string_view piece = layout.substr(0, layout.front() == '\\' ? 2 : 1);
      filled += piece;
      layout.remove_prefix(piece.size());
    }
  }
  return filled;
}

}  // namespace loam
