/*
 * Keeps the entries in one vector sorted by name, so that a lookup is a binary search. `set`
 * inserts at the very place that the search yields, and this keeps the order on which later
 * searches and the comparison of two `Fields` rest.
 */
#include "engine/core/fields.h"

#include <algorithm>

#include "engine/core/text.h"

namespace loam {
namespace {

// `get` returns a reference, so a missing name needs a text that outlives the call.
const std::string no_text;

auto place_of(auto& entries, std::string_view name) {
  return std::partition_point(entries.begin(), entries.end(),
                              [name](const Fields::Entry& entry) { return entry.first.compare(name) < 0; });
}

auto find_entry(auto& entries, std::string_view name) {
  const auto place = place_of(entries, name);
  return place != entries.end() && place->first == name ? place : entries.end();
}

}  // namespace

Fields::Fields(std::initializer_list<Entry> entries) {
  // Going through `set` sorts the entries, and the last of two equal names wins.
  for (const auto& [name, text] : entries) set(name, text);
}

bool Fields::has(std::string_view name) const { return find_entry(entries_, name) != entries_.end(); }

const std::string& Fields::get(std::string_view name) const {
  const auto entry = find_entry(entries_, name);
  return entry == entries_.end() ? no_text : entry->second;
}

// A missing name reads as the empty text, which is no number.
std::optional<double> Fields::number(std::string_view name) const { return parse_number(get(name)); }

void Fields::set(std::string_view name, std::string_view text) {
  const auto place = place_of(entries_, name);
  if (place != entries_.end() && place->first == name) {
    place->second = text;
  } else {
    entries_.insert(place, Entry(name, text));
  }
}

void Fields::set_number(std::string_view name, double number) { set(name, number_text(number)); }

void Fields::erase(std::string_view name) {
  if (const auto entry = find_entry(entries_, name); entry != entries_.end()) entries_.erase(entry);
}

}  // namespace loam
