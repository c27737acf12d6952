// Glass and hardened clay in every colour.
#pragma once

#include "builtin/game/services.h"

namespace loam {

class Colored : Services {
 public:
  explicit Colored(Builtin& builtin);
};

}  // namespace loam
