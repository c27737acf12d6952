/*
 * Reads a file of "name = value" lines and answers from three maps. The lines are also kept as
 * they were, so that `save` can write them back with the comments in place. `set` therefore
 * changes both `stored_` and the matching line, while overrides and defaults touch only their
 * maps. Watchers run after the maps have changed, so a refresh that asks for the setting sees the
 * new state.
 */
#include "engine/core/settings.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/text.h"

namespace loam {
namespace {

// Where `char` is signed, the bytes of a UTF-8 character are negative and would pass for control
// characters without the cast.
bool is_control(char c) { return static_cast<unsigned char>(c) < ' ' || c == 0x7f; }

bool is_setting_name(std::string_view name) {
  return !name.empty() && std::none_of(name.begin(), name.end(), [](char c) {
    return is_control(c) || contains(" =#\"", {&c, 1});
  });
}

bool is_comment(std::string_view line) { return trim(line).empty() || trim(line).starts_with('#'); }

// Without a = the whole line is the name, as `find` then gives `npos`.
std::string_view name_in(std::string_view line) { return trim(line.substr(0, line.find('='))); }

Outcome check(std::string_view name, std::string_view value) {
  if (!is_setting_name(name)) return Outcome::refused("a setting's name is one word without =, # or quotes");
  // A line break in the value would start another line in the file.
  if (std::any_of(value.begin(), value.end(), is_control)) {
    return Outcome::refused("a setting's value is one line without control characters");
  }
  return Outcome::done();
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
  // A missing file reads as an empty one. Even then `split` gives one piece, so `lines_` has a
  // last element below.
  const std::string content = read_file(file_).value_or("");
  for (std::string_view line : split(content, '\n')) {
    lines_.emplace_back(line);
    if (is_comment(line)) continue;
    if (!contains(line, "=") || !is_setting_name(name_in(line))) {
      throw Error(cat(file_.string(), ", line ", lines_.size(), ": expected \"name = value\""));
    }
    // Only the first = divides: "a = b = c" stores "b = c" under "a". A name that occurs twice
    // keeps its last value.
    stored_[std::string(name_in(line))] = trim(line.substr(line.find('=') + 1));
  }
  // A final line break leaves an empty piece at the end. It is dropped because `save` adds the
  // break again.
  if (lines_.back().empty()) lines_.pop_back();
}

std::optional<std::string> Settings::get(std::string_view name) const {
  // From the top layer down; the first that has the name answers, even with an empty value.
  for (const Layer* layer : {&overrides_, &stored_, &defaults_}) {
    if (const auto found = layer->find(name); found != layer->end()) return found->second;
  }
  return std::nullopt;
}

std::optional<bool> Settings::flag(std::string_view name) const {
  const auto value = get(name);
  if (!value) return std::nullopt;
  if (is_yes(*value)) return true;
  const std::string word = to_lower(*value);
  // Numbers other than 0 were yes-words above, so a number that gets here is 0.
  if (word == "false" || word == "no" || word == "n" || word == "off" || parse_number(word)) return false;
  return std::nullopt;
}

std::optional<double> Settings::number(std::string_view name) const {
  if (const auto number = parse_number(get(name).value_or(""))) return number;
  const auto fallback = defaults_.find(name);
  return fallback == defaults_.end() ? std::nullopt : parse_number(fallback->second);
}

std::optional<Vec3> Settings::pos(std::string_view name) const { return parse_pos(get(name).value_or("")); }

Outcome Settings::set(std::string_view name, std::string_view value) {
  // Both checks come before the first change, so a refused value leaves no trace.
  if (Outcome checked = check(name, value); !checked) return checked;
  if (const auto required = requirements_.find(name); required != requirements_.end()) {
    if (Outcome fits = required->second(trim(value)); !fits) return fits;
  }
  const std::string key(name);
  stored_[key] = trim(value);
  // An override left in place would go on hiding the new value.
  overrides_.erase(key);

  // Searched from the end, since the last line of a name is the one that counts on reading. A line
  // "# name = 1" has the name "# name" and does not match. If none is found, a new line is added
  // at the end.
  const auto line = std::find_if(lines_.rbegin(), lines_.rend(),
                                 [name](std::string_view candidate) { return name_in(candidate) == name; });
  (line == lines_.rend() ? lines_.emplace_back() : *line) = cat(name, " = ", trim(value));
  changed(name);
  return Outcome::done();
}

Outcome Settings::override_for_run(std::string_view name, std::string_view value) {
  if (Outcome checked = check(name, value); !checked) return checked;
  overrides_[std::string(name)] = trim(value);
  changed(name);
  return Outcome::done();
}

void Settings::set_default(std::string_view name, std::string_view value) {
  defaults_[std::string(name)] = value;
}

void Settings::watch(std::string_view name, std::function<void()> refresh) const {
  // Called before the move, after which `refresh` may be empty.
  refresh();
  watchers_.emplace(name, std::move(refresh));
}

void Settings::changed(std::string_view name) const {
  const auto [first, last] = watchers_.equal_range(name);
  for (auto watcher = first; watcher != last; ++watcher) watcher->second();
}

void Settings::require(std::string_view name, std::function<Outcome(std::string_view value)> check) {
  requirements_[std::string(name)] = std::move(check);
}

Outcome Settings::save() const { return write_file(file_, join(lines_, "\n") + '\n'); }

bool is_yes(std::string_view word) {
  const std::string lower = to_lower(trim(word));
  // A word that is no number counts as 0 here, and so is no yes.
  return lower == "true" || lower == "yes" || lower == "y" || lower == "on" ||
         parse_number(lower).value_or(0) != 0;
}

}  // namespace loam
