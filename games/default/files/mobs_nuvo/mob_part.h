#pragma once

#include "games/default/files/mobs_nuvo/mob_def.h"

namespace loam {

/// One side of a mob's life, with the state that belongs to it. Parts reach each other through the mob.
class MobPart {
 public:
  explicit MobPart(Mob& mob) : mob(mob) {}
  MobPart(const MobPart&) = delete;

 protected:
  Mob& mob;
};

}  // namespace loam
