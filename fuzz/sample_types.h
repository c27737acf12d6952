#pragma once

#include "engine/items/item_types.h"

namespace loam {

/// One type of each kind, and an alias. A table remembers the unknown names that it is asked for, so a new
/// one is made when they pile up.
inline const ItemTypes& sample_types() {
  constexpr std::size_t most_names = 10000;
  static std::unique_ptr<ItemTypes> types;
  if (types && types->id_count() < most_names) return *types;

  types = std::make_unique<ItemTypes>();
  types->add({.name = "stone", .kind = ItemKind::node});
  types->add({.name = "stick", .kind = ItemKind::craft});
  types->add({.name = "pick", .kind = ItemKind::tool});
  types->add_alias("rock", "stone");
  return *types;
}

}  // namespace loam
