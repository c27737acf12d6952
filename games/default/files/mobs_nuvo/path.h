#pragma once

#include "games/default/files/mobs_nuvo/mob_part.h"

namespace loam {

/// The way to a target that a mob cannot walk straight up to.
class MobPath : MobPart {
 public:
  using MobPart::MobPart;

  /// Called in every pass of a chase: searches a way when the mob loses sight of its target or is stuck.
  void smart_mobs(double dtime);

  bool is_following() const { return following_ && way_; }
  /// Where to head now. Nothing ends the following: the way is too long or done, or the target within reach.
  std::optional<Vec3> next_waypoint(double target_distance);
  void arrive();
  void forget_way() { way_.reset(); }

 private:
  bool needs_search(Vec3 pos, Vec3 target);
  void stop_following_soon() const;
  void search(Vec3 pos, Vec3 target);
  void build_up(NodePos place) const;
  void dig_door(NodePos place) const;
  void dig(Vec3 pos) const;

  /// The next point is the last.
  std::optional<std::vector<NodePos>> way_;
  /// Where the mob was when it last made headway, and the seconds since.
  Vec3 lastpos_;
  double stuck_timer_ = 0;
  bool following_ = false;
  bool saw_target_ = false;
  bool was_level_ = false;
};

}  // namespace loam
