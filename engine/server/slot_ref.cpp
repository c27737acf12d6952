/*
 * Joins a player, an inventory and a slot address into one handle, through which a move checks
 * access, asks how much the rules allow, changes stacks and reports the change. Node and shared
 * inventories bring rules of their own, while a player's has none. check_access() belongs before
 * any use of an address that came from a player, and what reads or changes a single slot needs the
 * slot to be set.
 */
#include "engine/server/slot_ref.h"

#include <algorithm>

#include "engine/server/player_checks.h"

namespace loam {

SlotRef::SlotRef(Engine& engine, Player player, SlotAddress address)
    : engine_(&engine), player_(player), address_(std::move(address)) {
  if (node()) {
    // A position off the map leaves the inventory as default-constructed; check_owner() then
    // refuses it.
    if (is_valid_pos(*node())) inventory_ = engine.map.inventory(*node());
  } else if (shared()) {
    // An unknown name gets an empty inventory here and a refusal in check_owner().
    inventory_ = engine.shared_inventories.find(shared()->name).value_or(Inventory());
  } else {
    inventory_ = player.inventory();
  }
}

Outcome SlotRef::check_owner() const {
  if (node()) return check_node_in_reach(*engine_, player_, *node());
  if (shared()) {
    if (engine_->shared_inventories.is_open_to(shared()->name, player_.name())) return Outcome::done();
    return Outcome::refused(cat("no inventory \"", shared()->name, "\" is open to you"));
  }
  // The game keeps state in these two; they hold nothing that a player owns.
  if (address_.list != "hand" && address_.list != "hunger") return Outcome::done();
  return Outcome::refused(cat("the list \"", address_.list, "\" is not open to you"));
}

Outcome SlotRef::check_access() const {
  if (Outcome open = check_owner(); !open) return open;
  // Asked only after the owner check, so the refusals below tell nothing about inventories that
  // are closed to the player.
  const int size = inventory_.size(address_.list);
  if (size == 0) return Outcome::refused(cat("there is no list \"", address_.list, "\" there"));
  // Slots count from 0 here and from 1 in the message: with size 8, slot 7 is the last and 8 is
  // refused. An address without a slot means the whole list and passes.
  if (address_.slot && (*address_.slot < 0 || *address_.slot >= size)) {
    return Outcome::refused(cat("the list \"", address_.list, "\" has the slots 1 to ", size));
  }
  return Outcome::done();
}

bool SlotRef::is_craft_preview() const { return !node() && !shared() && address_.list == "craftpreview"; }

std::vector<SlotRef> SlotRef::slots_for(const ItemStack& stack) const {
  // A slot that was named is given back even when it has no room; add() then leaves the stack as
  // it is.
  if (address_.slot) return {*this};
  std::vector<SlotRef> alike, empty;
  SlotRef slot = *this;
  for (int index = 0; index < inventory_.size(address_.list); ++index) {
    slot.address_.slot = index;
    // Slots with a matching stack are put before empty ones, so stacks are filled up before a new
    // one is begun; within each group the list's order holds.
    if (slot.room_for(stack) > 0) (slot.stack().empty() ? empty : alike).push_back(slot);
  }
  alike.insert(alike.end(), empty.begin(), empty.end());
  return alike;
}

bool SlotRef::is_same_slot(const SlotRef& other) const {
  // Address and inventory must both agree, since two inventories can have lists of the same name.
  return shares_inventory_with(other) && address_.list == other.address_.list &&
         address_.slot == other.address_.slot;
}

ItemStack SlotRef::stack() const { return inventory_.stack(address_.list, *address_.slot); }

void SlotRef::set_stack(ItemStack stack) const {
  inventory_.set_stack(address_.list, *address_.slot, std::move(stack));
}

int SlotRef::room_for(const ItemStack& offered) const {
  // The size is asked again, because a list may have shrunk since the slot was chosen.
  if (offered.empty() || *address_.slot >= inventory_.size(address_.list)) return 0;
  const ItemStack present = stack();
  if (!present.empty() && !present.stacks_with(offered)) return 0;
  // With a maximum of 99, 95 present and 10 offered, there is room for 4. A stack already above
  // the maximum gives a negative difference, which becomes 0.
  return std::clamp(offered.stack_max() - present.count(), 0, offered.count());
}

ItemStack SlotRef::add(ItemStack offered) const {
  if (const int room = room_for(offered); room > 0) {
    // The count is read before the slot is overwritten. Taking from `offered` reduces it, so what
    // is returned is the rest: 95 present and 10 offered, with a maximum of 99, leave 99 in the
    // slot and return 6.
    const int count = stack().count() + room;
    set_stack(offered.take(room).with_count(count));
  }
  return offered;
}

int SlotRef::allow_take(const ItemStack& stack) const { return ask(rules().allow_take, transfer(stack)); }
int SlotRef::allow_put(const ItemStack& stack) const { return ask(rules().allow_put, transfer(stack)); }

// The target's rules are asked, and the source only fills in where the stack comes from.
int SlotRef::allow_move_from(const SlotRef& source, const ItemStack& stack) const {
  return ask(rules().allow_move, transfer(stack, &source));
}

void SlotRef::on_take(const ItemStack& stack) const { tell(rules().on_take, transfer(stack)); }
void SlotRef::on_put(const ItemStack& stack) const { tell(rules().on_put, transfer(stack)); }

void SlotRef::on_move_from(const SlotRef& source, const ItemStack& stack) const {
  tell(rules().on_move, transfer(stack, &source));
}

InventoryRules SlotRef::rules() const {
  if (shared()) return engine_->shared_inventories.rules(shared()->name);
  if (!node()) return {};
  // Looked up anew at each call, so after a handler has changed the node, the rules are those of
  // the node now there.
  return engine_->map.def_at(*node()).inventory;
}

std::string_view SlotRef::rules_module() const {
  // A node's rules run under the module that defined it; otherwise the module already running
  // stays in charge.
  return node() ? engine_->map.def_at(*node()).mod_origin : engine_->log.running_module();
}

Transfer SlotRef::transfer(const ItemStack& stack, const SlotRef* source) const {
  return {.inventory = inventory_,
          .pos = node() ? *node() : NodePos{},
          .list = address_.list,
          .slot = *address_.slot,
          .from_list = source ? source->address_.list : "",
          .from_slot = source ? *source->address_.slot : 0,
          .stack = stack,
          .player = player_};
}

int SlotRef::ask(const AllowRule& rule, const Transfer& transfer) const {
  const auto node_type = [&] { return node() ? engine_->map.get(*node()).id : ContentId::air; };
  // Remembered before the rule runs, for the comparison at the end. Inventories that belong to no
  // node give air both times and so pass it.
  const ContentId asked = node_type();
  // Without a rule the whole stack is allowed. A rule's answer is held between 0 and the count:
  // for a stack of 10, -1 becomes 0 and 50 becomes 10.
  int allowed = transfer.stack.count();
  if (rule) {
    const ModuleScope running(engine_->log, rules_module());
    allowed = rule(transfer);
  }
  // A node does not speak for the one that has taken its place.
  return node_type() == asked ? std::clamp(allowed, 0, transfer.stack.count()) : 0;
}

void SlotRef::tell(const ChangeRule& rule, const Transfer& transfer) const {
  if (!rule) return;
  // The scope ends with the function, so the handler alone runs in that module's name.
  const ModuleScope running(engine_->log, rules_module());
  rule(transfer);
}

}  // namespace loam
