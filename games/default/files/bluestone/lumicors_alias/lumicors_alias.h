// The names that circuit devices had in older worlds.
#pragma once

#include "games/default/files/bluestone/lumicors/lumicors.h"

namespace loam {

class CircuitAliases : Services {
 public:
  explicit CircuitAliases(Builtin& builtin);
};

}  // namespace loam
