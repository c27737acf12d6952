// The player's list "craft" is the grid. "craftpreview" only shows what it would make, and never holds items.
#pragma once

#include "engine/server/slot_ref.h"

namespace loam {

/// Cheap while the grid is as it was.
void update_craft_preview(Engine& engine, Player player);
/// The same for every player, in the order of joining; cheaper still while no player's inventory changes.
void update_craft_previews(Engine& engine);

/// Uses the grid once. Refused unless the whole result fits into the target and may go there.
Outcome craft_once(Engine& engine, Player player, const SlotRef& target);

}  // namespace loam
