// The bluestone torch: a source that is always on.
#pragma once

#include "games/default/files/bluestone/lumicors/lumicors.h"
#include "games/default/files/default/default.h"

namespace loam {

class BluestoneTorch : Services {
 public:
  BluestoneTorch(Builtin& builtin, Default& default_, Lumicor& lumicor);
};

}  // namespace loam
