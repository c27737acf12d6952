// A watch whose face shows the hour, as long as it is in the hand or in one of the first eight slots.
#pragma once

#include "builtin/game/services.h"

namespace loam {

class Watch : Services {
 public:
  explicit Watch(Builtin& builtin);

 private:
  void set_watches(Player player) const;
};

}  // namespace loam
