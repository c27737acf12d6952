// The glass bottle that every potion comes in, and a shelf that takes only the group "vessel".
#pragma once

#include "builtin/game/services.h"
#include "games/default/files/default/default.h"

namespace loam {

class Vessels : Services {
 public:
  Vessels(Builtin& builtin, const Default& default_);

 private:
  void register_bottle();
  void register_shelf(const Default& default_);
};

}  // namespace loam
