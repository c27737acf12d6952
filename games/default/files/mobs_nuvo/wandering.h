#pragma once

#include "games/default/files/mobs_nuvo/mob_part.h"

namespace loam {

/// What a mob does while it has no target: it stands, strolls and flees.
class MobWandering : MobPart {
 public:
  using MobPart::MobPart;

  // One pass in each of these states.
  void stand() const;
  void walk() const;
  void run_away();

  /// Flees from the one who has just punched it.
  void bolt_from(Vec3 danger);
  /// Flees from what it fears, if that is in sight.
  void do_runaway_from();
  bool do_stay_near() const;

  /// Passes spent fleeing.
  int runaway_timer = 0;

 private:
  void look_around() const;
  void turn_a_little() const;
  void avoid(NodePos hazard) const;
  bool fears(ObjectRef other) const;
  void flee(Vec3 danger, int turn_steps, int head_start);
  bool percent(int chance) const;
};

}  // namespace loam
