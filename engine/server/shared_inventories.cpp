/*
 * Keeps named inventories in `entries_` and maps each name to its index there, which is the key
 * that an Inventory is made with. Entries are replaced but not removed, so a key stays valid.
 */
#include "engine/server/shared_inventories.h"

namespace loam {

Inventory SharedInventories::create(std::string_view name, InventoryRules rules, std::string_view owner) {
  // A new name gets the index of the entry added next; a known name keeps its key, so an Inventory
  // made with that key earlier reaches the new, empty lists.
  const auto [named, is_new] = keys_.try_emplace(std::string(name), entries_.size());
  if (is_new) entries_.emplace_back();
  entries_[named->second] = {.rules = std::move(rules), .owner = std::string(owner)};
  return {types_, *this, named->second};
}

std::optional<Inventory> SharedInventories::find(std::string_view name) {
  const auto named = keys_.find(name);
  if (named == keys_.end()) return std::nullopt;
  return Inventory(types_, *this, named->second);
}

bool SharedInventories::is_open_to(std::string_view name, std::string_view player_name) const {
  const Entry* found = entry(name);
  // Without an owner it is open to everyone; an unknown name is open to nobody.
  return found && (found->owner.empty() || found->owner == player_name);
}

InventoryRules SharedInventories::rules(std::string_view name) const {
  const Entry* found = entry(name);
  return found ? found->rules : InventoryRules();
}

const SharedInventories::Entry* SharedInventories::entry(std::string_view name) const {
  const auto named = keys_.find(name);
  return named == keys_.end() ? nullptr : &entries_[named->second];
}

}  // namespace loam
