#pragma once

#include "builtin/game/builtin.h"

namespace loam {

/// The hearts, and the bubbles of a player who is short of breath. Nothing while damage is off.
void register_stat_bars(Builtin& builtin);

/// A row of icons above the hotbar, laid out like the hearts.
HudElement stat_bar(std::string icon, Vec2 offset);

}  // namespace loam
