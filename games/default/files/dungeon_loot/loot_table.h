#pragma once

#include "games/default/files/dungeon_loot/dungeon_loot.h"

namespace loam {

/// What dungeon chests hold before other modules add to it.
std::vector<LootEntry> standard_loot();

}  // namespace loam
