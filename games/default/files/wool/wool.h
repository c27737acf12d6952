// Wool in every colour. It comes from sheep; crafting only dyes it.
#pragma once

#include "builtin/game/services.h"

namespace loam {

class Wool : Services {
 public:
  explicit Wool(Builtin& builtin);
};

}  // namespace loam
