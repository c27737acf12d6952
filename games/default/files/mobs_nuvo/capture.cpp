/*
 * Turns a mob into an egg in a player's inventory. `capture_mob` checks the rule and the odds, and
 * `hand_over` makes the exchange, which `force_capture` reaches without any check.
 */
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {

void Mobs::force_capture(Mob& mob, Player player) const { hand_over(mob, player, tamed_egg(mob)); }

Capture Mobs::capture_mob(Mob& mob, Player player, const CaptureRule& rule) const {
  const auto refuse = [&](std::string_view reason) {
    engine.chat_send_player(player.name(), reason);
    return Capture{};
  };
  if (mob.breeding.child || !player || !player.wielded_item().empty()) return {};
  if (!rule.force && !mob.tamed) return refuse("Not tamed!");
  if (!rule.force && !mob.is_owned_by(player)) return refuse(cat(mob.owner, " is owner!"));

  const ItemStack stack = rule.replacement.empty() ? tamed_egg(mob) : types.stack(rule.replacement);
  // Accepted with no stack means that the mob could be caught but was not.
  if (rule.hand_chance == 0 || !player.inventory().has_room("main", stack)) return {.accepted = true};
  // With a chance of 30, draws of 1 to 30 catch it.
  if (random.range(1, 100) > rule.hand_chance) {
    mob.mob_sound("mobs_swing");
    return refuse("Missed!");
  }
  hand_over(mob, player, stack);
  return {.accepted = true, .stack = stack};
}

void Mobs::hand_over(Mob& mob, Player player, const ItemStack& stack) const {
  // The stack already holds the mob's snapshot, so the mob can go.
  builtin.give_or_drop(player, stack);
  mob.mob_sound("default_place_node_hard");
  mob.object.remove();
}

}  // namespace loam
