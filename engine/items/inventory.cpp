/*
 * Stores named lists of item stacks, and lets a handle work on them through a keeper and a key.
 * `InventoryLists` owns the slots, sorted by list name; `Inventory` owns none and asks its keeper
 * anew in each operation, through `slots` to read and `slots_to_change` to write. A list that is
 * missing, or a handle without a keeper, shows up as an empty span, so most operations need no
 * check of their own.
 */
#include "engine/items/inventory.h"

#include <algorithm>

#include "engine/items/item_types.h"

namespace loam {
namespace {

// Relies on the lists being sorted by name, which `set_size` keeps up by inserting at this place.
auto place_of(auto& lists, std::string_view name) {
  return std::partition_point(lists.begin(), lists.end(), [name](const InventoryLists::List& list) {
    return list.name.compare(name) < 0;
  });
}

template <typename Stack>
std::span<Stack> slots_of(auto& lists, std::string_view name) {
  for (auto& list : lists) {
    if (list.name == name) return list.slots;
  }
  return {};
}

}  // namespace

std::span<const ItemStack> InventoryLists::slots(std::string_view list) const {
  return slots_of<const ItemStack>(lists_, list);
}

std::span<ItemStack> InventoryLists::slots(std::string_view list) {
  return slots_of<ItemStack>(lists_, list);
}

void InventoryLists::set_size(std::string_view list, int size) {
  auto place = place_of(lists_, list);
  // Inserting may move the vector's elements, so `place` has to be taken anew from the result.
  if (place == lists_.end() || place->name != list) place = lists_.insert(place, {std::string(list)});
  if (size > 0) {
    // Shrinking drops the stacks at the end. Spans taken earlier may no longer be valid after
    // this.
    place->slots.resize(size);
  } else {
    // A list without slots is not kept, so size 0 and a missing list are the same thing.
    lists_.erase(place);
  }
}

Value InventoryLists::to_value() const {
  Value saved = Value::record();
  for (const List& list : lists_) {
    Value items = Value::list();
    // Empty stacks are written too, since a stack's index in the list is its slot.
    for (const ItemStack& stack : list.slots) items.push_back(stack.to_string());
    saved.set(list.name, std::move(items));
  }
  return saved;
}

InventoryLists InventoryLists::from_value(const Value& saved, const ItemTypes& types) {
  InventoryLists lists;
  for (const auto& [name, list] : saved.fields()) {
    const std::vector<Value>& items = list.items();
    // The list needs its full size before the stacks are written through its span. An entry that
    // is not a text is read like an empty text and still takes up its slot.
    lists.set_size(name, static_cast<int>(items.size()));
    std::transform(items.begin(), items.end(), lists.slots(name).begin(),
                   [&](const Value& item) { return types.stack(item.text().value_or("")); });
  }
  return lists;
}

std::span<const ItemStack> Inventory::slots(std::string_view list) const {
  const InventoryLists* lists = keeper_ ? keeper_->lists(key_) : nullptr;
  return lists ? lists->slots(list) : std::span<const ItemStack>();
}

std::span<ItemStack> Inventory::slots_to_change(std::string_view list) const {
  // Looks with read access first, so the keeper is not asked for changeable lists when there is no
  // slot to change. Slots found here also prove that `keeper_` is set.
  InventoryLists* lists = slots(list).empty() ? nullptr : keeper_->lists_to_change(key_);
  return lists ? lists->slots(list) : std::span<ItemStack>();
}

int Inventory::size(std::string_view list) const { return static_cast<int>(slots(list).size()); }

void Inventory::set_size(std::string_view list, int new_size) const {
  if (!keeper_ || new_size == size(list)) return;
  if (InventoryLists* lists = keeper_->lists_to_change(key_)) lists->set_size(list, new_size);
}

bool Inventory::is_empty(std::string_view list) const {
  const auto stacks = slots(list);
  // True for a missing list as well.
  return std::all_of(stacks.begin(), stacks.end(), [](const ItemStack& stack) { return stack.empty(); });
}

ItemStack Inventory::stack(std::string_view list, int slot) const {
  const auto stacks = slots(list);
  return slot >= 0 && slot < std::ssize(stacks) ? stacks[slot] : ItemStack();
}

void Inventory::set_stack(std::string_view list, int slot, ItemStack stack) const {
  const auto stacks = slots_to_change(list);
  // A slot out of range is ignored, and the stack is dropped.
  if (slot >= 0 && slot < std::ssize(stacks)) stacks[slot] = std::move(stack);
}

std::vector<ItemStack> Inventory::list(std::string_view list) const {
  const auto stacks = slots(list);
  return {stacks.begin(), stacks.end()};
}

InventoryLists Inventory::lists() const {
  const InventoryLists* lists = keeper_ ? keeper_->lists(key_) : nullptr;
  return lists ? *lists : InventoryLists();
}

void Inventory::set_list(std::string_view list, std::vector<ItemStack> stacks) const {
  // Only a list without slots takes its size from `stacks`. Any other keeps its own: of three
  // stacks set on two slots the third is lost, and a single stack leaves the second slot empty.
  if (size(list) == 0) set_size(list, static_cast<int>(stacks.size()));
  const auto target = slots_to_change(list);
  stacks.resize(target.size());
  std::move(stacks.begin(), stacks.end(), target.begin());
}

ItemStack Inventory::add(std::string_view list, ItemStack stack) const {
  const auto stacks = slots_to_change(list);
  // Matching stacks are filled up before empty slots are used. If a stack holds 99, adding 10 to
  // an empty slot followed by one with 95 puts 4 into the second and then 6 into the first. What
  // finds no place is returned.
  for (const bool into_empty_slots : {false, true}) {
    for (ItemStack& slot : stacks) {
      if (stack.empty()) return stack;
      if (into_empty_slots ? slot.empty() : slot.stacks_with(stack)) stack = slot.add(std::move(stack));
    }
  }
  return stack;
}

ItemStack Inventory::add(std::string_view list, std::string_view item_string) const {
  return types_ ? add(list, types_->stack(item_string)) : ItemStack();
}

bool Inventory::has_room(std::string_view list, const ItemStack& stack) const {
  // Counts the room that `add` would use, without changing anything: a whole stack for each empty
  // slot, the free space of each matching one.
  int room = 0;
  for (const ItemStack& slot : slots(list)) {
    if (slot.empty()) {
      room += stack.stack_max();
    } else if (slot.stacks_with(stack)) {
      room += slot.free_space();
    }
  }
  return room >= stack.count();
}

bool Inventory::has_room(std::string_view list, std::string_view item_string) const {
  return types_ && has_room(list, types_->stack(item_string));
}

int Inventory::count(std::string_view list, std::string_view name) const {
  if (!types_) return 0;
  // Slots are compared with the resolved name, so the caller may pass one that `resolve` maps to
  // another.
  name = types_->resolve(name);
  int total = 0;
  for (const ItemStack& slot : slots(list)) {
    if (slot.name() == name) total += slot.count();
  }
  return total;
}

bool Inventory::contains(std::string_view list, const ItemStack& stack) const {
  int total = 0;
  for (const ItemStack& slot : slots(list)) {
    // The metadata must match too, unlike in `count`. The amount may be spread out: 3 and 2 in two
    // slots contain 5.
    if (slot.name() == stack.name() && slot.meta() == stack.meta()) total += slot.count();
  }
  return total >= stack.count();
}

ItemStack Inventory::remove(std::string_view list, std::string_view name, int count) const {
  ItemStack removed;
  if (!types_) return removed;
  // A copy, for the name may be that of a stack which is emptied here.
  const std::string wanted(types_->resolve(name));
  // The result is a single stack, so no more than one stack's limit can be taken at once.
  count = std::min(count, ItemStack::max_count);
  const auto stacks = slots_to_change(list);
  // Goes from the last slot to the front: removing 5 from slots of 4 and 3 takes the 3 first, then
  // 2 of the 4. Fewer come back when the list runs out.
  for (auto slot = stacks.rbegin(); slot != stacks.rend() && removed.count() < count; ++slot) {
    if (slot->name() != wanted) continue;
    const ItemStack taken = slot->take(count - removed.count());
    // The first stack taken becomes the result, and later ones only raise its count.
    removed = removed.empty() ? taken : removed.with_count(removed.count() + taken.count());
  }
  return removed;
}

}  // namespace loam
