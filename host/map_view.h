#pragma once

#include <string>
#include <vector>

#include "engine/server/engine.h"

namespace loam {

/// The rows of a view from above around the player, +z up and +x to the right, and then its legend.
/// They hold the marks of `colorize`.
std::vector<std::string> map_view(const Engine& engine, Player player, int radius);

}  // namespace loam
