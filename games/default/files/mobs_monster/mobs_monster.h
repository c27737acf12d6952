// What comes out in the dark: skeletons, zombies and spiders. None of them can be fed, tamed or named.
#pragma once

#include "builtin/game/services.h"

namespace loam {

class Mobs;

class MobsMonster {
 public:
  MobsMonster(Builtin& builtin, Mobs& mobs);
};

}  // namespace loam
