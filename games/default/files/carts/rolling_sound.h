#pragma once

#include "builtin/game/services.h"

namespace loam {

/// A cart's looped rumble. It is started anew each second, as loud as the cart is fast.
class RollingSound {
 public:
  explicit RollingSound(Builtin& builtin) : builtin_(builtin) {}

  void step(ObjectRef cart, double top_speed, double dtime);
  void stop();

 private:
  static constexpr double restart_interval = 1;

  Builtin& builtin_;
  std::optional<SoundHandle> playing_;
  /// Nothing before the cart's first step.
  std::optional<double> seconds_left_;
};

}  // namespace loam
