/*
 * Registers the pig, which is not passive and attacks in a group, and which can be fed apples.
 */
#include "games/default/files/mobs_animal/animals.h"

namespace loam {

// The click handler drops the result of feed_tame, so a click that is no meal does nothing
// further: unlike the cow, the pig is never offered protection, and it takes no orders.
void register_pig(Mobs& mobs) {
  mobs.register_mob(
      "mobs_animal:pig",
      {
          .type = MobKind::animal,
          .hp_min = 5,
          .hp_max = 15,
          .damage = 2,
          .drops = {{"mobs:pork_raw"}, {"mobs:pork_raw", 2}, {"mobs:pork_raw", 2}},
          .mesh = "mobs_pig.x",
          .textures = {{"mobs_pig.png"}},
          .collisionbox = {{-0.4, -1, -0.4}, {0.4, 0.1, 0.4}},
          .makes_footstep_sound = true,
          .animation = {20, {{"stand", {0, 60}}, {"walk", {61, 80}}, {"punch", {90, 110}}}},
          .sounds = {.random = "mobs_pig", .attack = "mobs_pig_angry"},
          .walk_velocity = 2,
          .run_velocity = 3,
          .fear_height = 2,
          .group_attack = true,
          .follow = {"default:apple"},
          .on_rightclick = [](Mob& pig, Player player) { pig.mobs.feed_tame(pig, player, {8}); },
      });
  spawn_by_day(mobs, "mobs_animal:pig", open_ground(), 5, 20000);
  mobs.register_egg("mobs_animal:pig", "Pig egg", "mobs_pig_egg.png");
}

}  // namespace loam
