#include "engine/server/crafting.h"

#include <algorithm>

#include "engine/server/item_moves.h"

namespace loam {
namespace {

constexpr int grid_width = 3;

struct Share {
  SlotRef slot;
  int count;
};

ItemStack predict(Engine& engine, Player player, const std::vector<ItemStack>& grid) {
  const auto crafted = engine.recipes.craft(grid, grid_width);
  return crafted ? engine.game().craft_predict({crafted->output, player, grid, player.inventory()})
                 : ItemStack();
}

/// How the stack is to be spread over the target; nothing unless all of it finds a place.
std::optional<std::vector<Share>> find_room(const SlotRef& target, ItemStack stack) {
  std::vector<Share> shares;
  for (const SlotRef& slot : target.slots_for(stack)) {
    const int room = slot.room_for(stack);
    const int count = room > 0 ? std::min(room, slot.allow_put(stack)) : 0;
    if (count == 0) continue;
    shares.push_back({slot, count});
    stack.take(count);
    if (stack.empty()) return shares;
  }
  return std::nullopt;
}

/// Gives what no longer fits.
ItemStack deliver(ItemStack stack, const std::vector<Share>& shares) {
  for (const Share& share : shares) {
    const int count = std::min(share.count, share.slot.room_for(stack));
    if (count == 0) continue;
    const ItemStack put = stack.take(count);
    share.slot.add(put);
    share.slot.on_put(put);
  }
  return stack;
}

void hand_over(Engine& engine, Player player, ItemStack stack) {
  if (!stack.empty()) stack = player.inventory().add("main", stack);
  if (!stack.empty()) stack = drop_stack(engine, player, stack).value_or(stack);
  if (!stack.empty()) stack = player.inventory().add("craft", stack);
  if (!stack.empty())
    engine.log.warning(player.name(), " crafted ", stack.to_string(), ", which found no place");
}

/// False when the preview is to be looked at again, though nothing changes.
bool bring_up_to_date(Engine& engine, Player player) {
  Session* session = engine.sessions.find(player);
  if (!session || session->preview_checked_at == player.inventory_changes()) return true;
  const Inventory inventory = player.inventory();
  const auto is_up_to_date = [&] {
    return inventory.list("craft") == session->previewed_grid &&
           inventory.stack("craftpreview", 0) == session->preview;
  };
  if (!is_up_to_date()) {
    std::vector<ItemStack> grid = inventory.list("craft");
    const ItemStack preview = predict(engine, player, grid);
    inventory.set_stack("craftpreview", 0, preview);
    if (!(session = engine.sessions.find(player))) return true;
    session->previewed_grid = std::move(grid);
    session->preview = preview;
    // A prediction that changed the inventory, or a preview with no slot to go to, is looked at again.
    if (!is_up_to_date()) return false;
  }
  session->preview_checked_at = player.inventory_changes();
  return true;
}

}  // namespace

void update_craft_preview(Engine& engine, Player player) { bring_up_to_date(engine, player); }

void update_craft_previews(Engine& engine) {
  // Every request brings every preview up to date, and hardly any request touches an inventory.
  const std::uint64_t changes = engine.objects.player_inventory_changes();
  if (engine.sessions.previews_checked_at == changes) return;
  bool all_up_to_date = true;
  // A prediction runs the game's handlers, and one of them may send a player away.
  const std::span<const Player> connected = engine.objects.players();
  for (const Player player : std::vector(connected.begin(), connected.end())) {
    all_up_to_date &= bring_up_to_date(engine, player);
  }
  if (all_up_to_date && engine.objects.player_inventory_changes() == changes) {
    engine.sessions.previews_checked_at = changes;
  }
}

Outcome craft_once(Engine& engine, Player player, const SlotRef& target) {
  const Inventory inventory = player.inventory();
  const std::vector<ItemStack> grid = inventory.list("craft");
  const ItemStack expected = predict(engine, player, grid);
  if (expected.empty()) return Outcome::refused("the crafting grid makes nothing");
  const auto shares = find_room(target, expected);
  if (!shares) return Outcome::refused(cat(expected.to_string(), " does not fit there, or may not go there"));
  if (inventory.list("craft") != grid) return Outcome::refused("the crafting grid has changed");

  const Crafted crafted = *engine.recipes.craft(grid, grid_width);
  inventory.set_list("craft", crafted.inputs_after);
  const ItemStack result = engine.game().on_craft({crafted.output, player, grid, inventory});
  engine.log.action(player.name(), " crafts ", result.name());

  // The target has agreed to take what was expected, and nothing else.
  hand_over(engine, player, result.name() == expected.name() ? deliver(result, *shares) : result);
  for (const ItemStack& extra : crafted.extras) hand_over(engine, player, extra);
  return Outcome::done();
}

}  // namespace loam
