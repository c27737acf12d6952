/*
 * Hooks creative mode into placing and digging. A placement callback answers true for a creative
 * placer, and the node-drop handler is wrapped so that a creative digger's drops go to
 * give_missing() while other drops go on to the earlier handler.
 */
#include "games/default/files/creative/creative.h"

namespace loam {

Creative::Creative(Builtin& builtin, Paginor& paginor)
    : Services(builtin), browser_(builtin, *this, paginor) {
  builtin.register_on_placenode(
      [this](const Placement& placed) { return placed.placer && is_enabled_for(placed.placer.name()); });

  // The old handler is copied into the lambda before the assignment replaces it; looking it up at
  // call time would make the lambda call itself.
  builtin.handle_node_drops = [this, previous = builtin.handle_node_drops](
                                  NodePos pos, const std::vector<ItemStack>& drops, Player digger) {
    if (digger && is_enabled_for(digger.name())) return give_missing(digger, drops);
    previous(pos, drops, digger);
  };
}

void Creative::give_missing(Player digger, const std::vector<ItemStack>& drops) const {
  const Inventory inventory = digger.inventory();
  for (const ItemStack& drop : drops) {
    // What does not fit is discarded: a creative builder leaves no litter.
    if (!inventory.contains("main", drop)) inventory.add("main", drop);
  }
}

}  // namespace loam
