#pragma once

#include <vector>

#include "engine/server/client.h"
#include "engine/server/engine.h"

namespace loam {

/// A slot or a whole list that a player has named, with the rules of its inventory. A rule may change any
/// inventory or remove the node, so every call looks at the world as it is then.
class SlotRef {
 public:
  SlotRef(Engine& engine, Player player, SlotAddress address);

  /// Whether it exists and is open to the player.
  Outcome check_access() const;
  bool is_craft_preview() const;
  bool names_one_slot() const { return address_.slot.has_value(); }
  /// The slot itself; of a list, the slots that hold the like of the stack and then the empty ones.
  std::vector<SlotRef> slots_for(const ItemStack& stack) const;

  // The rest is for one slot.

  bool is_same_slot(const SlotRef& other) const;
  bool shares_inventory_with(const SlotRef& other) const { return inventory_ == other.inventory_; }
  ItemStack stack() const;
  void set_stack(ItemStack stack) const;
  /// How many of the stack's items would fit; none into a slot that is gone.
  int room_for(const ItemStack& stack) const;
  /// Gives what did not fit.
  ItemStack add(ItemStack stack) const;

  /// Each gives how many of the stack's items may pass.
  int allow_take(const ItemStack& stack) const;
  int allow_put(const ItemStack& stack) const;
  int allow_move_from(const SlotRef& source, const ItemStack& stack) const;
  void on_take(const ItemStack& stack) const;
  void on_put(const ItemStack& stack) const;
  void on_move_from(const SlotRef& source, const ItemStack& stack) const;

 private:
  using AllowRule = std::function<int(const Transfer&)>;
  using ChangeRule = std::function<void(const Transfer&)>;

  const NodePos* node() const { return std::get_if<NodePos>(&address_.owner); }
  const SlotAddress::Shared* shared() const { return std::get_if<SlotAddress::Shared>(&address_.owner); }
  Outcome check_owner() const;
  /// A copy, which outlives a rule that replaces its own inventory.
  InventoryRules rules() const;
  /// The module that a failure in a node's rules is laid to; for other inventories, the caller's.
  std::string_view rules_module() const;
  Transfer transfer(const ItemStack& stack, const SlotRef* source = nullptr) const;
  int ask(const AllowRule& rule, const Transfer& transfer) const;
  void tell(const ChangeRule& rule, const Transfer& transfer) const;

  Engine* engine_;
  Player player_;
  SlotAddress address_;
  Inventory inventory_;
};

}  // namespace loam
