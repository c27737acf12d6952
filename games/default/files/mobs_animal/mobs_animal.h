// The animals: bear, bunny, chicken, cow, wolf and dog, kitten, pig, and sheep in every colour.
#pragma once

#include "builtin/game/services.h"

namespace loam {

class Mobs;

class MobsAnimal {
 public:
  MobsAnimal(Builtin& builtin, Mobs& mobs);
};

}  // namespace loam
