// The lever: every punch or right click turns it on or off.
#pragma once

#include "games/default/files/bluestone/lumicors/lumicors.h"

namespace loam {

class WallLever : Services {
 public:
  WallLever(Builtin& builtin, Lumicor& lumicor);

 private:
  NodeDef lever_def(SignalState state);
  void pull(NodePos pos, Node node);

  Lumicor& lumicor_;
};

}  // namespace loam
