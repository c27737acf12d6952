/*
 * Registers the bear, which is not passive, hits for 4 and attacks monsters, and gives it its
 * right-click handler. The handler offers each click to the shared feeding code first and treats
 * it as an order only when that code answers false.
 */
#include "games/default/files/mobs_animal/animals.h"

namespace loam {
namespace {

// The order of the two calls matters: feed_tame gets the first say on the click, and take_orders
// runs only on its false. The idle velocity passed here is 1, against a registered walk_velocity
// of 3.
void tend_bear(Mob& bear, Player player) {
  // A bear takes no food, but this is also the way to a name.
  if (!bear.mobs.feed_tame(bear, player, {10})) take_orders(bear, player, 1);
}

}  // namespace

void register_bear(Mobs& mobs) {
  mobs.register_mob(
      "mobs_animal:bear",
      {
          .type = MobKind::animal,
          .hp_min = 10,
          .hp_max = 15,
          .damage = 4,
          .drops = {{"mobs:meat_raw"},
                    {"mobs:meat_raw"},
                    {"mobs:meat_raw", 2},
                    {"mobs:meat_raw", 2},
                    {"mobs:leather"},
                    {"mobs:leather", 2}},
          .fall_damage = 3,
          .mesh = "mobs_bear.b3d",
          .textures = {{"mobs_bear.png"}},
          .collisionbox = {{-0.5, -0.01, -0.5}, {0.5, 1.49, 0.5}},
          .animation = {15,
                        {{"stand", {0, 30}}, {"walk", {35, 65}}, {"run", {105, 135}}, {"punch", {70, 100}}}},
          .sounds = {.random = "mobs_bear", .attack = "mobs_bear_angry"},
          .walk_velocity = 3,
          .run_velocity = 3,
          .jump = false,
          .fear_height = 4,
          .walk_chance = 75,
          .pathfinding = Pathfinding::search,
          .view_range = 10,
          .attack_monsters = true,
          .group_attack = true,
          .on_rightclick = tend_bear,
      });
  spawn_by_day(mobs, "mobs_animal:bear", open_ground(), 0, 30000);
  mobs.register_egg("mobs_animal:bear", "Bear egg", "mobs_bear_egg.png");
}

}  // namespace loam
