/*
 * Registers all the animals with the mob engine on construction; only the chicken and the sheep
 * also need the builtin services.
 */
#include "games/default/files/mobs_animal/mobs_animal.h"

#include "games/default/files/mobs_animal/animals.h"

namespace loam {

MobsAnimal::MobsAnimal(Builtin& builtin, Mobs& mobs) {
  register_bear(mobs);
  register_bunny(mobs);
  register_chicken(builtin, mobs);
  register_cow(mobs);
  register_wolf_and_dog(mobs);
  register_kitten(mobs);
  register_pig(mobs);
  register_sheep(builtin, mobs);
}

}  // namespace loam
