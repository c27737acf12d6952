// What the nodes that hold items, or have an owner, share.
#include "games/default/files/default/default.h"

namespace loam {

bool Default::can_interact_with_node(Player player, NodePos pos) const {
  // Without a player the answer is no, even for a node that nobody owns.
  if (!player) return false;
  const std::string owner = map.meta(pos).get("owner");
  return owner.empty() || owner == player.name() ||
         engine.accounts.has_privilege(player.name(), "protection_bypass");
}

InventoryRules Default::logged_inventory(TransferWords words, std::function<void(NodePos)> changed) const {
  const auto logged = [&](std::string_view deed) {
    // The handlers outlive this call, so each holds its own string of the deed and its own copy of
    // `changed` instead of views into the arguments.
    return [this, deed = std::string(deed), changed](const Transfer& transfer) {
      log.action(transfer.player.name(), " ", deed, " at ", transfer.pos);
      if (changed) changed(transfer.pos);
    };
  };
  return {.on_put = logged(words.put), .on_take = logged(words.take), .on_move = logged(words.move)};
}

void Default::get_inventory_drops(NodePos pos, std::string_view list, std::vector<ItemStack>& drops) const {
  // Empty slots are skipped, so `drops` grows only by real stacks, and what it held before stays.
  for (ItemStack& stack : map.inventory(pos).list(list)) {
    if (!stack.empty()) drops.push_back(std::move(stack));
  }
}

std::vector<ItemStack> Default::blast_container(NodePos pos, std::initializer_list<std::string_view> lists,
                                                std::string_view item) const {
  std::vector<ItemStack> drops;
  // The lists are read while the node still stands; map.remove comes after. Two stacks inside give
  // three drops, the container's item last.
  for (const std::string_view list : lists) get_inventory_drops(pos, list, drops);
  drops.push_back(types.stack(item));
  map.remove(pos);
  return drops;
}

}  // namespace loam
