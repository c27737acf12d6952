// Trees that are built by code, with their foot at `pos`. Each reads the map once and writes it once.
#pragma once

#include "engine/server/engine.h"

namespace loam {

void grow_tree(Engine& engine, NodePos pos, bool with_apples);
void grow_jungle_tree(Engine& engine, NodePos pos);
void grow_pine_tree(Engine& engine, NodePos pos, bool snowy);

}  // namespace loam
