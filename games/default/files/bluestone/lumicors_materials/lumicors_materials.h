// The bluestone block, a source that is always on, and the glue that makes a piston sticky.
#pragma once

#include "games/default/files/bluestone/lumicors/lumicors.h"

namespace loam {

class CircuitMaterials : Services {
 public:
  CircuitMaterials(Builtin& builtin, Lumicor& lumicor);
};

}  // namespace loam
