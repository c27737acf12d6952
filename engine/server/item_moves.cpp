/*
 * Moves items between inventory slots under the rules of both sides. `move_items` either swaps two
 * whole stacks or spreads the wanted count over the target's slots. Both ways ask the allow rules
 * first, read the slots again, write them, and only then run the handlers, which thus see the
 * finished move.
 */
#include "engine/server/item_moves.h"

#include <algorithm>

namespace loam {
namespace {

int allowed_count(const SlotRef& source, const SlotRef& target, const ItemStack& stack) {
  // Within one inventory a single move rule decides. Otherwise the put rule is asked only about
  // what the take rule lets go: of 10 offered with 6 allowed out, it sees 6.
  if (source.shares_inventory_with(target)) return target.allow_move_from(source, stack);
  const int taken = source.allow_take(stack);
  return taken > 0 ? target.allow_put(stack.with_count(taken)) : 0;
}

/// Gives how many of the offered items moved.
int move_to_slot(const SlotRef& source, const SlotRef& target, const ItemStack& offered) {
  const auto available = [&] {
    const ItemStack present = source.stack();
    return present.stacks_with(offered) ? std::min(present.count(), offered.count()) : 0;
  };
  // Hopeless moves end here, before any rule is asked.
  if (source.is_same_slot(target) || available() == 0 || target.room_for(offered) == 0) return 0;

  const int allowed = allowed_count(source, target, offered.with_count(available()));
  // Both slots are read again: the rules may have changed them.
  const int count = std::min({allowed, available(), target.room_for(offered)});
  if (count == 0) return 0;

  ItemStack rest = source.stack();
  const ItemStack moved = rest.take(count);
  source.set_stack(rest);
  target.add(moved);
  if (source.shares_inventory_with(target)) {
    target.on_move_from(source, moved);
  } else {
    source.on_take(moved);
    target.on_put(moved);
  }
  return count;
}

bool swap_stacks(const SlotRef& first, const SlotRef& second) {
  const ItemStack going = first.stack(), coming = second.stack();
  // A swap is all or nothing, so each side must allow the other's full count.
  if (allowed_count(first, second, going) < going.count() ||
      allowed_count(second, first, coming) < coming.count()) {
    return false;
  }
  // The rules may have changed a slot, and writing the old copies back would then lose or double
  // items.
  if (first.stack() != going || second.stack() != coming) return false;

  first.set_stack(coming);
  second.set_stack(going);
  if (first.shares_inventory_with(second)) {
    second.on_move_from(first, going);
    first.on_move_from(second, coming);
  } else {
    first.on_take(going);
    second.on_take(coming);
    second.on_put(going);
    first.on_put(coming);
  }
  return true;
}

}  // namespace

Outcome move_items(const SlotRef& source, const SlotRef& target, std::optional<int> count) {
  const ItemStack stack = source.stack();
  if (stack.empty()) return Outcome::refused("the slot to take from is empty");
  // No count means the whole stack, and a larger count is cut down to what is there.
  const int wanted = std::min(count.value_or(stack.count()), stack.count());

  if (target.names_one_slot() && !target.stack().empty() && !target.stack().stacks_with(stack)) {
    if (wanted < stack.count()) return Outcome::refused("only a whole stack can change places with another");
    return swap_stacks(source, target) ? Outcome::done()
                                       : Outcome::refused("the two stacks may not change places");
  }

  int left = wanted;
  for (const SlotRef& slot : target.slots_for(stack)) {
    // Each slot is offered what the earlier ones left: of 10 wanted, if the first takes 6, the
    // next is offered 4.
    left -= move_to_slot(source, slot, stack.with_count(left));
    if (left == 0) break;
  }
  // Moving only a part counts as success.
  if (left < wanted) return Outcome::done();
  return Outcome::refused(cat("nothing moved: ", stack.name(), " does not fit there, or may not go there"));
}

NewWielded drop_stack(Engine& engine, Player player, const ItemStack& stack) {
  const ItemDef& def = stack.def();
  if (!def.on_drop) return std::nullopt;
  // Lasts until the handler returns, so that it runs under the name of the module that defined the
  // item.
  const ModuleScope running(engine.log, def.mod_origin);
  return def.on_drop(stack, player, player.pos());
}

}  // namespace loam
