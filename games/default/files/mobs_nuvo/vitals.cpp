/*
 * Keeps a mob's health from its first moment to its death. come_alive sets the starting value,
 * hurt lowers it, and check_for_death compares it with old_health_ to see whether anything has
 * changed. At 0 or below it records the cause and calls die, which drops the items and removes the
 * mob, at once or after an animation. The cause must be recorded first, because the drops depend
 * on it.
 */
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {
namespace {

constexpr int health_text_passes = 2;
constexpr double drop_lift = 6;

}  // namespace

void MobVitals::come_alive() {
  const MobDef& def = mob.def;
  // Health above 0 is kept, apart from the cap below.
  if (health <= 0) {
    // The difficulty can leave no whole number between the two.
    const int least = round_half_up(std::ceil(def.hp_min));
    health = mob.random.range(least, std::max(least, round_half_up(std::floor(def.hp_max))));
  }
  // With limits of 2.4 and 2.8, the least whole number is 3 and the cap brings the health back to
  // 2.8.
  old_health_ = health = std::min(health, def.hp_max);
  // damage_of scales by the fleshy rating, so a lower armor value means less damage.
  mob.object.set_armor_groups({{"immortal", 1}, {"fleshy", def.armor}});
}

bool MobVitals::hurt(double damage, const DamageCause& cause) {
  health -= damage;
  return check_for_death(cause);
}

bool MobVitals::check_for_death(const DamageCause& cause) {
  // A mob that is already dying must not drop its items a second time.
  if (mob.state == MobState::die) return true;
  if (health <= 0) {
    cause_of_death = cause;
    die();
    return true;
  }
  if (health == old_health_) return false;

  // The cap also trims healing that went over the maximum.
  old_health_ = health = std::min(health, mob.def.hp_max);
  mob.mob_sound(mob.def.sounds.damage);
  if (cause.type == DamageCause::Type::punch && mob.mobs.settings.health_text) {
    mob.tag.htimer = health_text_passes;
    mob.tag.show_health();
  }
  return false;
}

void MobVitals::die() {
  const MobDef& def = mob.def;
  mob.state = MobState::die;
  // Drops are placed at the object's position, so they come before anything that can remove it.
  item_drop();
  mob.mob_sound(def.sounds.death);

  const MobClip* last_moments = def.animation.find("die");
  if (def.on_die) def.on_die(mob, mob.object.pos());
  // A mob with its own on_die, or without a clip for dying, leaves no corpse.
  if (def.on_die || !last_moments) return mob.object.remove();

  mob.attacks.end_attack();
  mob.movement.go(0, "die");
  const FrameRange frames = last_moments->frames;
  // Frames 0 to 30 at a speed of 15 keep the corpse for 2 seconds.
  mob.later(std::max(0.0, (frames.last - frames.first) / last_moments->speed.value_or(15)),
            [](Mob& corpse) { corpse.object.remove(); });
}

void MobVitals::item_drop() const {
  const MobDef& def = mob.def;
  if (!mob.mobs.settings.drop_items || mob.breeding.child) return;
  for (const MobDrop& entry : def.drops_at ? def.drops_at(mob.object.pos()) : def.drops) {
    // A minimum of 0 marks a drop that needs a player as the killer; other entries fall whatever
    // the cause.
    if (mob.random.one_in(entry.chance) && (entry.min != 0 || cause_of_death.puncher.is_player()))
      drop(entry);
  }
}

void MobVitals::drop(const MobDrop& entry) const {
  ItemStack item = mob.types.stack(entry.name, 1);
  // A mob killed by something hot drops the cooked form if a recipe exists, and the plain item
  // otherwise.
  if (cause_of_death.hot) {
    if (const auto cooked = mob.engine.recipes.cook(item); cooked && !cooked->output.empty()) {
      item = cooked->output;
    }
  }
  // Set after the cooking, so the count comes from the entry and not from the recipe. A minimum of
  // 0 can give an empty stack.
  item.set_count(mob.random.range(entry.min, std::max(entry.min, entry.max)));
  mob.builtin.spawn_item(mob.object.pos(), item)
      .set_velocity({mob.random.range(-10, 10) / 9.0, drop_lift, mob.random.range(-10, 10) / 9.0});
}

}  // namespace loam
