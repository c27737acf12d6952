// The bluestone lamp shines while it is powered.
#pragma once

#include "games/default/files/bluestone/lumicors/lumicors.h"

namespace loam {

class Lightstone : Services {
 public:
  Lightstone(Builtin& builtin, Lumicor& lumicor);
};

}  // namespace loam
