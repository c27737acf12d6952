// The world's things as scripts get them. Scripts outside the project rely on these shapes.
#pragma once

#include "host/output.h"

namespace loam {

Json node_report(Map& map, NodePos pos);
Json player_report(Player player);
Json entity_report(ObjectRef object, const ItemTypes& types);
Json item_report(const ItemDef& def);
Json recipe_report(const Recipe& recipe, const ItemTypes& types);

/// Empty for a fuel.
ItemStack output_of(const Recipe& recipe, const ItemTypes& types);

}  // namespace loam
