#pragma once

#include "games/default/files/mobs_nuvo/mob_part.h"

namespace loam {

/// Mating, birth and growing up, all counted in passes.
class MobBreeding : MobPart {
 public:
  using MobPart::MobPart;

  void breed();
  /// Makes a new mob a tame child.
  void be_born(std::string_view owner);

  bool child = false;
  /// Ready to mate, or resting afterwards.
  bool horny = false;
  /// The age of a child; for an adult, the passes since it became ready.
  int hornytimer = 0;
  /// Meals toward the next taming or readiness.
  int food = 0;

 private:
  bool is_courting() const;
  void grow_up();
  void court();
  void give_birth(ObjectRef mate, Vec3 pos) const;
};

}  // namespace loam
