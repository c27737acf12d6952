/*
 * Keeps a stack's count and wear in range and moves items between stacks. Whatever empties a stack
 * here resets the whole value, type, wear and metadata included. Setting a count is limited only
 * by `max_count`; the type's own `stack_max` comes in when `add` joins two stacks.
 */
#include "engine/items/item_stack.h"

#include <algorithm>

#include "engine/items/item_def.h"

namespace loam {
namespace {

const ItemDef no_item;

}  // namespace

const std::string& ItemStack::name() const { return is_known() ? def().name : unknown_name_; }
const ItemDef& ItemStack::def() const { return def_ ? *def_ : no_item; }
int ItemStack::group(std::string_view name) const { return is_known() ? def().group(name) : 0; }

void ItemStack::set_count(int count) {
  if (count <= 0 || !def_) {
    *this = {};
  } else {
    count_ = std::min(count, max_count);
  }
}

ItemStack ItemStack::with_count(int count) const {
  ItemStack copy = *this;
  copy.set_count(count);
  return copy;
}

int ItemStack::stack_max() const { return def().stack_max; }
// A count set directly may exceed `stack_max`: 100 items of a type that stacks to 64 give 0 here,
// not -36.
int ItemStack::free_space() const { return std::max(stack_max() - count_, 0); }

void ItemStack::set_wear(int wear) {
  if (wear > max_wear) {
    *this = {};
  } else if (!empty()) {
    wear_ = std::max(wear, 0);
  }
}

void ItemStack::add_wear(int amount) {
  // The cap keeps a huge amount from overflowing the sum, yet still takes an unworn tool past
  // `max_wear`.
  if (def().kind == ItemKind::tool) set_wear(wear_ + std::min(amount, max_wear + 1));
}

ItemStack ItemStack::take(int count) {
  ItemStack taken = with_count(std::min(count, count_));
  set_count(count_ - taken.count_);
  return taken;
}

ItemStack ItemStack::add(ItemStack other) {
  if (empty()) {
    *this = other.take(other.stack_max());
  } else if (stacks_with(other)) {
    const int moved = std::min(other.count_, free_space());
    count_ += moved;
    other.set_count(other.count_ - moved);
  }
  return other;
}

bool ItemStack::stacks_with(const ItemStack& other) const {
  return def_ == other.def_ && wear_ == other.wear_ && unknown_name_ == other.unknown_name_ &&
         meta_ == other.meta_;
}

}  // namespace loam
