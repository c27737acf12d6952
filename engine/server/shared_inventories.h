#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/items/inventory.h"
#include "engine/items/item_def.h"

namespace loam {

/// Inventories that belong to no node and no player. They are not saved.
class SharedInventories : InventoryKeeper {
 public:
  explicit SharedInventories(const ItemTypes& types) : types_(types) {}

  /// Makes an empty one, in place of any of that name. With an owner, no other player reaches it.
  Inventory create(std::string_view name, InventoryRules rules, std::string_view owner = {});
  std::optional<Inventory> find(std::string_view name);

  bool is_open_to(std::string_view name, std::string_view player_name) const;
  /// None for a name that no inventory has.
  InventoryRules rules(std::string_view name) const;

 private:
  struct Entry {
    InventoryLists lists;
    InventoryRules rules;
    std::string owner;
  };

  const Entry* entry(std::string_view name) const;
  const InventoryLists* lists(std::uint64_t key) const override { return &entries_[key].lists; }
  InventoryLists* lists_to_change(std::uint64_t key) override { return &entries_[key].lists; }

  const ItemTypes& types_;
  std::deque<Entry> entries_;
  std::map<std::string, std::uint64_t, std::less<>> keys_;
};

}  // namespace loam
