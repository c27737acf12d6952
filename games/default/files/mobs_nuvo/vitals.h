#pragma once

#include "games/default/files/mobs_nuvo/mob_part.h"

namespace loam {

struct DamageCause {
  enum class Type { unknown, punch, light, fall, environment };

  Type type = Type::unknown;
  /// Fire, lava or a fiery weapon: the drops come cooked.
  bool hot = false;
  /// The node that did the damage, and where.
  ContentId node = ContentId::air;
  Vec3 pos;
  ObjectRef puncher;
};

/// Health, punches, death and drops. The engine's own hit points never hurt a mob.
class MobVitals : MobPart {
 public:
  using MobPart::MobPart;

  /// Draws the health of a mob that has none yet.
  void come_alive();
  void take_punch(const Punch& punch);
  /// Both give whether the mob is dead. Every change of `health` ends in one of them.
  bool hurt(double damage, const DamageCause& cause);
  bool check_for_death(const DamageCause& cause);
  void item_drop() const;

  double health = 0;
  DamageCause cause_of_death;

 private:
  bool is_shielded_from(Player hitter) const;
  double damage_of(const ToolCapabilities& tool, double strength, Player hitter) const;
  void wear_weapon(const ToolCapabilities& tool, Player hitter) const;
  void bleed() const;
  void flash_red() const;

  void die();
  void drop(const MobDrop& entry) const;

  double old_health_ = 0;
};

}  // namespace loam
