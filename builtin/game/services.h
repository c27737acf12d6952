// The one header that a module needs.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "builtin/game/builtin.h"
#include "engine/items/facing.h"
#include "engine/server/form.h"

namespace loam {

/// The base of a module, of a part of one, and of an entity: it puts the world within reach.
/// Handlers capture `this`, so none of them can be copied or moved.
class Services {
 public:
  explicit Services(Builtin& builtin) : builtin(builtin) {}
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

 protected:
  ~Services() = default;

  Builtin& builtin;
  Engine& engine = builtin.engine;
  const ItemTypes& types = engine.types;
  Recipes& recipes = engine.recipes;
  Map& map = engine.map;
  Objects& objects = engine.objects;
  Effects& effects = engine.effects;
  Random& random = engine.random;
  const Log& log = engine.log;
};

/// What a module keeps for each player, by name.
template <typename T>
using ByName = std::map<std::string, T, std::less<>>;

/// What the map holds under the key, or null.
template <typename Map, typename Key>
auto* find_in(Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace loam
