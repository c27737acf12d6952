// The delayer passes a signal on in one direction, after a delay that punches choose.
#pragma once

#include "games/default/files/bluestone/lumicors/lumicors.h"

namespace loam {

class Delayer : Services {
 public:
  Delayer(Builtin& builtin, Lumicor& lumicor);

 private:
  void register_delayer(SignalState state, int step);
  void pass_on(const Signal& signal, int step);

  Lumicor& lumicor_;
};

}  // namespace loam
