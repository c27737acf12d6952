#pragma once

#include <optional>

#include "engine/server/slot_ref.h"

namespace loam {

/// Moves as much as fits and the rules allow. A whole stack that is moved onto a different one changes places
/// with it. Refused when nothing moved.
Outcome move_items(const SlotRef& source, const SlotRef& target, std::optional<int> count);

/// Hands the stack to its type's drop handler, and gives what that leaves of it.
NewWielded drop_stack(Engine& engine, Player player, const ItemStack& stack);

}  // namespace loam
