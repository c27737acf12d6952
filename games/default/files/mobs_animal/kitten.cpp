/*
 * Registers the kitten, a small passive animal that runs away when hurt and is fed raw fish,
 * through a single definition, a daytime spawn rule and an egg.
 */
#include "games/default/files/mobs_animal/animals.h"

namespace loam {

// There is no handler of its own here: feed_or_protect(4) builds one that feeds up to a count of
// four and otherwise offers protection, so a kitten takes no follow or stand orders.
void register_kitten(Mobs& mobs) {
  // The members must stay in the order in which MobDef declares them, as C++ asks of designated
  // initialisers, and those left out keep their defaults. The box is 0.6 wide and 0.4 high, and
  // has to be set apart from visual_size.
  mobs.register_mob("mobs_animal:kitten", {
                                              .type = MobKind::animal,
                                              .passive = true,
                                              .hp_min = 8,
                                              .hp_max = 10,
                                              .drops = {{"farming:string"}},
                                              .water_damage = 1,
                                              .fall_damage = 2,
                                              .mesh = "mobs_kitten.b3d",
                                              .textures = {{"mobs_kitten_striped.png"},
                                                           {"mobs_kitten_splotchy.png"},
                                                           {"mobs_kitten_ginger.png"},
                                                           {"mobs_kitten_sandy.png"}},
                                              .visual_size = {0.5, 0.5},
                                              .collisionbox = {{-0.3, -0.3, -0.3}, {0.3, 0.1, 0.3}},
                                              .stepheight = 0.6,
                                              .animation = {42, {{"stand", {97, 192}}, {"walk", {0, 96}}}},
                                              .sounds = {.random = "mobs_kitten"},
                                              .walk_velocity = 0.6,
                                              .jump_height = 5,
                                              .fear_height = 3,
                                              .walk_chance = 15,
                                              .view_range = 8,
                                              .runaway = true,
                                              .follow = {"default:fish_raw"},
                                              .on_rightclick = feed_or_protect(4),
                                          });
  // Any open ground will do, but the light must be at least 10, where the pig is content with 5.
  spawn_by_day(mobs, "mobs_animal:kitten", open_ground(), 10, 20000);
  mobs.register_egg("mobs_animal:kitten", "Cat's egg", "mobs_kitten_egg.png");
}

}  // namespace loam
