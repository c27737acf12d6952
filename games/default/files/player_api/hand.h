#pragma once

#include "builtin/game/builtin.h"

namespace loam {

/// Lies in every player's list "hand", and digs and hits for whatever cannot.
inline constexpr std::string_view hand_tool = "player_api:hand";

void register_hand(Builtin& builtin);

}  // namespace loam
