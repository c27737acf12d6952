#pragma once

#include "games/default/files/boats/boats.h"

namespace loam {

/// It keeps one number, its speed along its heading, and turns that into a velocity at every step.
class Boat : public Entity, Services {
 public:
  Boat(Builtin& builtin, const Boats& boats, PlayerApi& player_api)
      : Services(builtin), boats_(boats), player_api_(player_api) {}

  void on_activate(std::string_view saved, double seconds_unloaded) override;
  void on_step(double dtime) override;
  bool on_punch(const Punch& punch) override;
  void on_rightclick(Player clicker) override;
  void on_detach_child(ObjectRef child) override;
  std::string snapshot() const override;

 private:
  void board(Player player);
  void disembark(Player player);
  void pick_up(Player player);
  void turn_into(std::string_view item_string);
  void obey_keys(double dtime);
  void set_cruise(bool on);
  void float_or_sink();

  const Boats& boats_;
  PlayerApi& player_api_;
  Player driver_;
  /// Positive is forward.
  double speed_ = 0, last_speed_ = 0;
  bool cruising_ = false;
  bool picked_up_ = false;
  double idle_seconds_ = 0;
};

}  // namespace loam
