// A rare chest on the surface of new land. It gives three prizes, once, and then stands open.
#pragma once

#include "builtin/game/services.h"

namespace loam {

class Default;

class Bonusbox : Services {
 public:
  Bonusbox(Builtin& builtin, const Default&);

 private:
  void open(NodePos pos, Node chest);
};

}  // namespace loam
