// The wooden and the steel doors and trapdoors stand open while they are powered, whoever owns them.
#pragma once

#include "builtin/game/services.h"
#include "games/default/files/doors/doors.h"

namespace loam {

class CircuitDoors : Services {
 public:
  CircuitDoors(Builtin& builtin, Doors& doors);
};

}  // namespace loam
