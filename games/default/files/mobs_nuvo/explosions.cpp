/*
 * Plays a blast's sound and punches the objects around it, more weakly the farther off they are.
 */
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {

void Mobs::safe_boom(const Mob& mob, Vec3 pos, double radius) const {
  const MobSounds& sounds = mob.def.sounds;
  effects.play_sound(sounds.explode.empty() ? "tnt_explode" : sounds.explode,
                     {.pos = pos, .max_hear_distance = sounds.distance});
  entity_physics(pos, radius);
}

void Mobs::entity_physics(Vec3 pos, double radius) const {
  const double range = 2 * radius;
  for (ObjectRef victim : objects.within(pos, range)) {
    // Radius 3 reaches 6 nodes: 12 damage at distance 2, 24 within 1, where the floor on the
    // distance also prevents division by zero.
    const double damage = std::floor(4 / std::max(1.0, distance(pos, victim.pos())) * range);
    victim.punch(fleshy_punch(victim, round_half_up(damage)));
  }
}

}  // namespace loam
