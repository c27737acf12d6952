// Hedgehogs, a bramble that grows berries for them, and a command that counts them.
#pragma once

#include "builtin/game/services.h"
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {

class Hedgehog : Services {
 public:
  Hedgehog(Builtin& builtin, Mobs& mobs);

 private:
  void register_bramble();
  void register_creature(Mobs& mobs);
  NewWielded pick(const NodeClick& click);
  Reply count_near(const std::string& caller) const;
};

}  // namespace loam
