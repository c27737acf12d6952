#pragma once

#include "games/default/files/mobs_nuvo/mob_part.h"

namespace loam {

/// How a mob fights its target: hand to hand, from afar, or by blowing up.
class MobAttacks : MobPart {
 public:
  explicit MobAttacks(Mob& mob);

  /// One pass in the state "attack".
  void attack(double dtime);
  /// Forgets the target, the way to it and the fuse.
  void end_attack();
  /// Lets the time pass for a mob that shoots and fights by turns, and gives what it does now.
  DogshootMode dogswitch(double dtime);

  DogshootMode dogshoot_switch;
  /// Seconds spent in that mode.
  double dogshoot_count = 0;

 private:
  struct Fuse {
    double blinktimer = 0;
    bool bright = false;
  };

  void fight(double gap, double dtime);
  void match_height() const;
  void charge() const;
  void strike(Vec3 aim) const;

  void shoot() const;
  void launch_arrow(Vec3 aim) const;

  void approach_and_explode(double gap, double dtime);
  void put_out_fuse();
  void burn_fuse(double dtime);
  void explode() const;

  /// Present while it burns.
  std::optional<Fuse> fuse_;
};

}  // namespace loam
