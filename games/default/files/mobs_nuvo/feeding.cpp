/*
 * Handles what a player does to a mob with an item in hand: feeding and protecting it. A meal
 * heals first, then either hastens a childhood or counts toward `complete_feeding`, which can make
 * the mob ready to mate, tame it, or both.
 */
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {
namespace {

constexpr double health_per_meal = 4;
/// The passes by which a meal shortens a childhood.
constexpr int growth_per_meal = 20;
constexpr int full_health_silence = 5;

}  // namespace

bool Mobs::feed_tame(Mob& mob, Player player, const Feeding& feeding) {
  // Without the right food the click is passed on to naming, and false says that no meal was
  // eaten.
  if (!mob.following.follow_holding(player)) {
    ask_for_name(mob, player);
    return false;
  }
  if (!is_creative(player.name())) take_one_wielded(player);
  heal(mob, player);

  if (mob.breeding.child) {
    mob.breeding.hornytimer += growth_per_meal;
  } else if (++mob.breeding.food >= feeding.count) {
    complete_feeding(mob, player, feeding);
  }
  return true;
}

void Mobs::heal(Mob& mob, Player feeder) const {
  double& health = mob.vitals.health;
  health = std::min(health + health_per_meal, mob.def.hp_max);
  // `htimer` holds back the message, so that further meals do not repeat it at once.
  if (health == mob.def.hp_max && mob.tag.htimer == 0) {
    engine.chat_send_player(feeder.name(), cat(mob.mob_type.short_name(), " at full health (", health, ")"));
    mob.tag.htimer = full_health_silence;
  }
  // Rounds up, so that a mob with 0.4 health left does not show 0 to the engine.
  mob.object.set_hp(round_half_up(std::ceil(health)));
  mob.tag.update_tag();
}

void Mobs::complete_feeding(Mob& mob, Player feeder, const Feeding& feeding) const {
  mob.breeding.food = 0;
  // A mob that is still courting or resting is not made ready again, but its meals are used up all
  // the same.
  if (feeding.breeds && mob.breeding.hornytimer == 0) mob.breeding.horny = true;
  if (feeding.tames) {
    if (!mob.tamed)
      engine.chat_send_player(feeder.name(), cat(mob.mob_type.short_name(), " has been tamed!"));
    mob.tamed = true;
    // An owner it already has is kept, whoever feeds it.
    if (mob.owner.empty()) mob.owner = feeder.name();
  }
  mob.mob_sound(mob.def.sounds.random);
}

// True means that the player held a protector, even if it was refused and not used up.
bool Mobs::protect(Mob& mob, Player player) const {
  if (player.wielded_item().name() != "mobs:protector") return false;
  if (!mob.tamed || mob.protected_) {
    engine.chat_send_player(player.name(), mob.tamed ? "Already protected!" : "Not tamed!");
    return true;
  }
  if (!is_creative(player.name())) take_one_wielded(player);
  mob.protected_ = true;
  effect(mob.object.pos(),
         {.amount = 25, .texture = "mobs_protect_particle.png", .size = {0.5, 4}, .gravity = 15});
  mob.mob_sound("mobs_spell");
  return true;
}

}  // namespace loam
