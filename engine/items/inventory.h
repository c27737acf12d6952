#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"
#include "engine/items/item_stack.h"

namespace loam {

class ItemTypes;

/// The contents of an inventory as a plain value.
class InventoryLists {
 public:
  struct List {
    std::string name;
    std::vector<ItemStack> slots;
    bool operator==(const List&) const = default;
  };

  bool operator==(const InventoryLists&) const = default;
  bool empty() const { return lists_.empty(); }
  /// No slots for a list that does not exist.
  std::span<const ItemStack> slots(std::string_view list) const;
  std::span<ItemStack> slots(std::string_view list);
  /// Creates the list, or with the size 0 removes it.
  void set_size(std::string_view list, int size);

  /// A record of lists of item strings, and back.
  Value to_value() const;
  static InventoryLists from_value(const Value& saved, const ItemTypes& types);

  /// Sorted by name.
  auto begin() const { return lists_.begin(); }
  auto end() const { return lists_.end(); }

 private:
  std::vector<List> lists_;
};

/// Keeps inventories under keys of its own choosing: the map, the players, the shared inventories.
class InventoryKeeper {
 public:
  virtual ~InventoryKeeper() = default;
  /// Null when the holder is gone, or has no lists yet.
  virtual const InventoryLists* lists(std::uint64_t key) const = 0;
  /// Null when the holder is gone. The lists count as changed.
  virtual InventoryLists* lists_to_change(std::uint64_t key) = 0;
};

/// A handle on the inventory of a node, of a player, or on a shared one. It looks its lists up at every call,
/// so it cannot dangle: when the holder is gone it has no lists and takes nothing. Slots count from 0.
/// Nothing here runs an inventory's rules; those are for what players move.
class Inventory {
 public:
  Inventory() = default;
  Inventory(const ItemTypes& types, InventoryKeeper& keeper, std::uint64_t key)
      : types_(&types), keeper_(&keeper), key_(key) {}

  bool operator==(const Inventory&) const = default;

  int size(std::string_view list) const;
  void set_size(std::string_view list, int size) const;
  bool is_empty(std::string_view list) const;

  /// Empty for a slot that does not exist.
  ItemStack stack(std::string_view list, int slot) const;
  void set_stack(std::string_view list, int slot, ItemStack stack) const;
  /// Copies.
  std::vector<ItemStack> list(std::string_view list) const;
  InventoryLists lists() const;
  /// Fills the list from its first slot and empties the rest. Only a new list takes its size from `stacks`.
  void set_list(std::string_view list, std::vector<ItemStack> stacks) const;
  void clear(std::string_view list) const { set_list(list, {}); }

  /// Onto matching stacks first, then into empty slots. Gives what did not fit.
  ItemStack add(std::string_view list, ItemStack stack) const;
  ItemStack add(std::string_view list, std::string_view item_string) const;
  bool has_room(std::string_view list, const ItemStack& stack) const;
  bool has_room(std::string_view list, std::string_view item_string) const;
  /// How many items of that name the list holds.
  int count(std::string_view list, std::string_view name) const;
  /// Whether it holds at least the stack's count of items with the stack's name and metadata.
  bool contains(std::string_view list, const ItemStack& stack) const;
  /// Takes up to that many items of the name, from the last slot backwards, and gives them.
  ItemStack remove(std::string_view list, std::string_view name, int count = 1) const;

 private:
  std::span<const ItemStack> slots(std::string_view list) const;
  std::span<ItemStack> slots_to_change(std::string_view list) const;

  const ItemTypes* types_ = nullptr;
  InventoryKeeper* keeper_ = nullptr;
  std::uint64_t key_ = 0;
};

}  // namespace loam
