// The generator "v6" takes no biomes from the game. It has a few kinds of country and tree of its own, made
// of the generator aliases.
#pragma once

#include <vector>

#include "engine/mapgen/definitions.h"

namespace loam {

std::vector<BiomeDef> v6_countries();
std::vector<DecorationDef> v6_plants();

}  // namespace loam
