// What the server makes sure of before a player's request reaches a handler.
#pragma once

#include "engine/server/engine.h"

namespace loam {

/// The type whose handlers answer for the player's hand, also when that is empty.
const ItemDef& wielded_type(const Engine& engine, Player player);

/// Alive, and holding "interact".
Outcome check_can_interact(const Engine& engine, Player player);
/// On the map, within reach and loaded.
Outcome check_node_in_reach(Engine& engine, Player player, NodePos pos);
/// Within reach, and something that can be pointed at with what the player holds.
Outcome check_target(Engine& engine, Player player, const PointedThing& pointed);

}  // namespace loam
