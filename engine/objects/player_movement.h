#pragma once

#include "engine/objects/object.h"

namespace loam {

inline constexpr double standard_gravity = 9.81;

/// Walks, jumps, climbs and swims by the player's keys, and deals the damage of a fall.
void move_player(Object& player, double gravity, double dtime);

}  // namespace loam
