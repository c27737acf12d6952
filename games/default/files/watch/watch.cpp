/*
 * Registers a watch tool for each of twelve hours and swaps the watches a player carries for the
 * one that matches the time of day. The recipe yields hour 0, and the player step sets the right
 * face after that.
 */
#include "games/default/files/watch/watch.h"

namespace loam {
namespace {

constexpr int hours_on_dial = 12;
constexpr int ticking_slots = 8;

bool is_watch(const ItemStack& stack) { return stack.name().starts_with("watch:"); }

}  // namespace

Watch::Watch(Builtin& builtin) : Services(builtin) {
  for (int hour = 0; hour < hours_on_dial; ++hour) {
    builtin.register_tool(cat("watch:", hour),
                          {
                              .description = "Watch",
                              .groups = {{"not_in_creative_inventory", hour == 0 ? 0 : 1}},
                              .inventory_image = cat("watch_", hour, ".png"),
                          });
  }
  const std::string gold = "default:gold_ingot";
  recipes.add_shaped(
      {"watch:0", {{"", gold, ""}, {gold, "lumicors:wire_00000000_off", gold}, {"", gold, ""}}});

  builtin.register_playerstep([this](double, Player player) { set_watches(player); },
                              engine.is_singleplayer());
}

void Watch::set_watches(Player player) const {
  const auto current_watch = [this] {
    // A time of 0.75 is hour 18 and shows 6; 0.99 rounds to 24 and shows 0.
    return types.stack(cat("watch:", round_half_up(engine.clock.time_of_day() * 24) % hours_on_dial));
  };
  // The hand is handled apart, as the wielded slot may lie beyond the first eight.
  if (is_watch(player.wielded_item())) player.set_wielded_item(current_watch());

  const Inventory inventory = player.inventory();
  // The slots are noted before any is changed, or a new watch landing in a later slot would be
  // swapped again.
  std::vector<int> carried;
  for (int slot = 0; slot < ticking_slots; ++slot) {
    if (is_watch(inventory.stack("main", slot))) carried.push_back(slot);
  }
  // The new watch goes to the first slot with room, so it can slip into an earlier empty slot.
  for (const int slot : carried) {
    ItemStack watch = inventory.stack("main", slot);
    watch.take();
    inventory.set_stack("main", slot, watch);
    inventory.add("main", current_watch());
  }
}

}  // namespace loam
