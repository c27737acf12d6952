#pragma once

#include "games/default/files/mobs_nuvo/mob_part.h"

namespace loam {

/// Going after a player who holds the mob's food, or after its owner.
class MobFollowing : MobPart {
 public:
  using MobPart::MobPart;

  bool follow_holding(Player player) const;
  /// One pass of following. A flier that follows nobody sees that it stays in its medium.
  void follow_flop();

  Player leader;

 private:
  void look_for_leader();
  bool is_candidate(Player player) const;
  bool accepts(Player player) const;
  void go_after_leader();
  void flop() const;

  /// On a crowded server the search for a leader takes several passes.
  std::optional<PlayerIter> player_iter_;
};

}  // namespace loam
