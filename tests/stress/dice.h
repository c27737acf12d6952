#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/world.h"

namespace loam {

/// The first one owns the server.
inline constexpr std::string_view cast_names[] = {"ann", "bob", "cy", "dee"};

/// Draws the things that random play needs, from whatever the game has registered.
class Dice : public Random {
 public:
  Dice(std::uint64_t seed, const World& world);

  NodePos offset(int reach) { return {range(-reach, reach), range(-reach, reach), range(-reach, reach)}; }
  std::string player_name() { return std::string(pick(cast_names)); }
  /// Mostly from the few modules that this seed favours, so that things which belong together meet.
  const ItemDef& item_type();
  const NodeDef& node_type();
  ItemStack stack_of(const ItemDef& type);
  /// An item that a recipe takes for this ingredient.
  ItemStack ingredient(std::string_view wanted);
  std::string entity_name();
  /// Mostly small, sometimes absurd.
  std::string number();
  std::string junk();

 private:
  const ItemTypes& types() const { return world_.engine().types; }

  const World& world_;
  std::vector<std::string> item_names_;
  std::vector<std::vector<std::string>> items_by_module_;
  std::vector<std::size_t> favourite_modules_;
};

}  // namespace loam
