// A player's health and breath.
#pragma once

#include "engine/objects/object.h"

namespace loam {

/// Through the game's hit-point chain. The dead stay dead, and with "enable_damage" off nobody is hurt.
void set_player_hp(Object& player, int hp);
/// The harm that the surroundings do; none to "immortal".
void hurt_player(Object& player, int damage);
void revive_player(Object& player);
/// Breath, drowning and the nodes that hurt.
void step_vitals(Object& player, double dtime);

}  // namespace loam
