#pragma once

#include <optional>
#include <string_view>

#include "engine/items/inventory.h"
#include "engine/items/item_def.h"

namespace loam {

/// Inventories that belong to no node and no player. They are not saved.
class SharedInventories {
 public:
  /// Makes an empty one, in place of any of that name. With an owner, no other player reaches it.
  Inventory create(std::string_view name, InventoryRules rules, std::string_view owner = {});
  std::optional<Inventory> find(std::string_view name);
};

}  // namespace loam
