// The solar panel: a source that is on while enough light falls on it.
#pragma once

#include "games/default/files/bluestone/lumicors/lumicors.h"

namespace loam {

class SolarPanel : Services {
 public:
  SolarPanel(Builtin& builtin, Lumicor& lumicor);

 private:
  void follow_light(NodePos pos, Node node);

  Lumicor& lumicor_;
};

}  // namespace loam
