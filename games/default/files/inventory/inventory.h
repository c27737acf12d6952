// The survival player's inventory form, with its small crafting window. In either mode, closing any form
// throws out what lies in the crafting grid.
#pragma once

#include "builtin/game/services.h"

namespace loam {

class SurvivalInventory : Services {
 public:
  explicit SurvivalInventory(Builtin& builtin);

 private:
  void welcome(Player player) const;
};

}  // namespace loam
