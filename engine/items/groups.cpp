/*
 * Keeps the ratings in a vector sorted by name, each name once. `set` is where entries are added,
 * and the constructor and `with` go through it, so two groups with the same ratings compare equal
 * however they were built.
 */
#include "engine/items/groups.h"

#include <algorithm>

namespace loam {

Groups::Groups(std::initializer_list<Rating> ratings) {
  ratings_.reserve(ratings.size());
  // The list may come in any order; of a repeated name the last value stays.
  for (const auto& [name, value] : ratings) set(name, value);
}

int Groups::rating(std::string_view name) const {
  for (const Rating& listed : ratings_) {
    if (listed.name == name) return listed.value;
  }
  return 0;
}

bool Groups::lists(std::string_view name) const {
  return std::any_of(begin(), end(), [name](const Rating& listed) { return listed.name == name; });
}

void Groups::set(std::string_view name, int value) {
  // The first name not below the wanted one is either the entry itself or the place where
  // inserting keeps the order.
  const auto place = std::partition_point(ratings_.begin(), ratings_.end(),
                                          [name](const Rating& listed) { return listed.name < name; });
  if (place != ratings_.end() && place->name == name) {
    place->value = value;
  } else {
    ratings_.insert(place, {std::string(name), value});
  }
}

Groups Groups::with(const Groups& more) const {
  Groups result = *this;
  // Ratings in `more` win, and a 0 there is stored as 0 rather than removing the entry.
  for (const auto& [name, value] : more) result.set(name, value);
  return result;
}

Groups Groups::without(std::initializer_list<std::string_view> names) const {
  Groups result = *this;
  std::erase_if(result.ratings_, [names](const Rating& listed) {
    return std::find(names.begin(), names.end(), listed.name) != names.end();
  });
  return result;
}

}  // namespace loam
