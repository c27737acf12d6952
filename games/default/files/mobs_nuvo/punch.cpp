/*
 * Works out what a punch does to a mob. take_punch first turns away punches that do not count,
 * then scales the damage, wears the weapon, hurts the mob and finally lets it be pushed, flee and
 * strike back. A punch that heals or kills ends the sequence early. The other methods each do one
 * of these steps and change no health themselves.
 */
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {
namespace {

/// What a punch counts as when it comes in the same instant as the last.
constexpr double instant_punch_time = 0.2;
/// For each second that the weapon needs for a full punch.
constexpr double wear_per_second = 120;

}  // namespace

// The time equals the interval, so it counts as a full punch and its damage is not scaled down.
Punch fleshy_punch(ObjectRef puncher, int damage) {
  return {puncher, 1.0, ToolCapabilities{.full_punch_interval = 1, .damage_groups = {{"fleshy", damage}}}};
}

void MobVitals::take_punch(const Punch& punch) {
  const MobDef& def = mob.def;
  // do_punch can swallow the punch by returning false. It can also remove the mob, so the object
  // is tested after it has run.
  if (health <= 0 || (def.do_punch && !def.do_punch(mob, punch)) || !mob.object) return;
  if (!punch.tool) return mob.engine.log.warning("[mobs] Mod profiling enabled, damage not enabled");
  const ToolCapabilities& tool = *punch.tool;
  const Player player = punch.puncher.player();
  if (is_shielded_from(player)) return mob.engine.chat_send_player(player.name(), "Mob has been protected!");

  // An unknown time counts as a full punch.
  double time = punch.time_from_last_punch.value_or(tool.full_punch_interval);
  if (time == 0) time = instant_punch_time;
  const bool full = time >= tool.full_punch_interval;
  const double damage = damage_of(tool, full ? 1 : std::max(0.0, time / tool.full_punch_interval), player);
  // A negative immunity damage heals: -3 adds 3 health. Such a punch causes no wear, push or
  // anger.
  if (damage <= -1) {
    health -= std::floor(damage);
    return;
  }

  wear_weapon(tool, player);
  // Damage below 1 takes no health, but the punch still wears the weapon, can push the mob and can
  // provoke it.
  if (damage >= 1) {
    bleed();
    const DamageCause cause{
        .type = DamageCause::Type::punch, .hot = tool.damage_groups.lists("fire"), .puncher = punch.puncher};
    // After a death the object may already be removed, so nothing below may run.
    if (hurt(std::floor(damage), cause)) return;
    flash_red();
  }
  // A knockback group sets the force in place of the damage. A punch without a direction gives a
  // zero vector and so no push.
  if (def.knock_back && full) {
    const Groups& groups = tool.damage_groups;
    mob.movement.knock_back(punch.dir.value_or(Vec3{}) *
                            (groups.lists("knockback") ? groups.rating("knockback") : damage));
  }
  if (def.runaway && mob.order != MobOrder::stand) {
    // When the puncher is gone, the mob bolts from its own position.
    mob.wandering.bolt_from((punch.puncher ? punch.puncher : mob.object).pos());
  }
  mob.targets.strike_back(punch.puncher);
}

// Protection holds against players; a hit by anything else gives no hitter and passes.
bool MobVitals::is_shielded_from(Player hitter) const {
  return mob.protected_ && hitter &&
         mob.engine.protection.is_protected(round_to_node(mob.object.pos()), hitter.name());
}

// A fleshy rating of 8 at half strength against armor 50 gives 8 * 0.5 * 50 / 100 = 2. An immunity
// replaces this figure and is not scaled.
double MobVitals::damage_of(const ToolCapabilities& tool, double strength, Player hitter) const {
  double damage =
      tool.damage_groups.rating("fleshy") * strength * mob.object.armor_groups().rating("fleshy") / 100;
  const ItemStack weapon = hitter.wielded_item();
  for (const Immunity& immunity : mob.def.immune_to) {
    // An entry for the weapon itself decides at once, while "all" lets the loop go on, so the
    // specific entry wins wherever it stands in the list.
    if (immunity.item == weapon.name()) return immunity.damage;
    if (immunity.item == "all") damage = immunity.damage;
  }
  return damage;
}

void MobVitals::wear_weapon(const ToolCapabilities& tool, Player hitter) const {
  if (!hitter || mob.mobs.is_creative(hitter.name())) return;
  ItemStack weapon = hitter.wielded_item();
  // A weapon with an interval of 1 second wears by 120 a punch, one with 0.5 by 60, so fast
  // weapons do not wear out sooner for the same time spent punching.
  weapon.add_wear(static_cast<int>(tool.full_punch_interval * wear_per_second));
  hitter.set_wielded_item(weapon);
}

void MobVitals::bleed() const {
  const MobDef& def = mob.def;
  if (!mob.mobs.settings.blood || def.blood_amount <= 0 || def.blood_texture.empty()) return;
  const Aabb body = mob.looks.body();
  mob.mobs.effect(mob.object.pos().raised((body.max.y - body.min.y) / 2),
                  {.amount = def.blood_amount, .texture = mob.random.pick(def.blood_texture), .radius = 1});
}

void MobVitals::flash_red() const {
  mob.later(0.1, [](Mob& victim) {
    victim.object.set_texture_mod("^[colorize:#ff000085");
    victim.later(0.5, [](Mob& same) { same.object.set_texture_mod(""); });
  });
}

}  // namespace loam
