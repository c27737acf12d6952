#pragma once

#include "games/default/files/tnt/tnt.h"

namespace loam {

/// Hops up, smokes and blinks ever faster until it explodes; a punch defuses it. It saves nothing, so one
/// that is loaded again starts its fuse anew.
class LitTnt : public Entity, Services {
 public:
  LitTnt(Builtin& builtin, Tnt& tnt) : Services(builtin), tnt_(tnt) {}

  void on_activate(std::string_view saved, double seconds_unloaded) override;
  void on_step(double dtime) override;
  bool on_punch(const Punch& punch) override;

 private:
  void smoke();
  void blink(double dtime);

  Tnt& tnt_;
  double timer_ = 0;
  double blinktimer_ = 0;
  bool blinkstatus_ = true;
};

}  // namespace loam
