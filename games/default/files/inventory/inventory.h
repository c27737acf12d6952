// The survival player's inventory form, with its small crafting window. In either mode, closing any form
// throws out what lies in the crafting grid.
#pragma once

#include "builtin/game/services.h"

namespace loam {

class Armor;

class SurvivalInventory : Services {
 public:
  SurvivalInventory(Builtin& builtin, const Armor&);

 private:
  void welcome(Player player) const;
};

}  // namespace loam
