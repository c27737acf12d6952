#pragma once

#include "games/default/files/mobs_nuvo/mob_part.h"

namespace loam {

/// Whom a mob attacks.
class MobTargets : MobPart {
 public:
  using MobPart::MobPart;

  /// Nothing happens while it is attacking already.
  void do_attack(ObjectRef enemy);
  /// Looks for somebody to attack.
  void general_attack();
  /// Turns on the one who has punched it, and alarms the mobs around.
  void strike_back(ObjectRef hitter);
  /// Attacks the enemy, whomever it was attacking before.
  void turn_on(ObjectRef enemy);

  /// The nearest of the wanted objects within the view range that no wall hides.
  ObjectRef nearest_in_sight(const std::function<bool(ObjectRef)>& wanted) const;
  /// Grass, torches and whatever else can be walked through hide nothing.
  bool line_of_sight(Vec3 from, Vec3 to) const;

  ObjectRef target;

 private:
  bool hunts_players() const;
  bool hunts_anything() const;
  bool hunts(ObjectRef other) const;
  void raise_alarm(ObjectRef hitter) const;
};

}  // namespace loam
