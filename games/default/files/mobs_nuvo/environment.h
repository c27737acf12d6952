#pragma once

#include "games/default/files/mobs_nuvo/mob_part.h"

namespace loam {

/// What the world does to a mob (light, water, fire) and what the mob does to it (grazing).
class MobEnvironment : MobPart {
 public:
  using MobPart::MobPart;

  void read_foot_node(Vec3 pos);
  bool is_in_water() const;
  /// Gives whether that was the end of the mob.
  bool do_env_damage();
  void replace(Vec3 pos) const;
  bool day_docile() const;

  ContentId standing_in = ContentId::air;
  /// As it was at the last `do_env_damage`.
  double time_of_day = 0.5;

 private:
  bool is_in_hurting_light(Vec3 pos) const;
  bool suffer_from_foot_node(Vec3 pos) const;
};

}  // namespace loam
