#pragma once

#include "games/default/files/mobs_nuvo/mob_part.h"

namespace loam {

/// Turning, walking, jumping, falling, floating and flying.
class MobMovement : MobPart {
 public:
  explicit MobMovement(Mob& mob);

  /// The level direction in which the mob walks.
  Vec3 heading() const;
  /// At once, or spread over that many server steps.
  double set_yaw(double yaw, int steps = 0);
  void turn_by(double angle, int steps);
  void turn_toward(Vec3 point, int steps = 0);
  void turn_away_from(Vec3 point, int steps = 0);
  void continue_turn();

  /// Along the heading; the vertical velocity stays.
  void set_velocity(double speed);
  double get_velocity() const;
  /// Sets the speed and plays the animation.
  void go(double speed, std::string_view animation);
  void halt() { go(0, "stand"); }
  /// The push of the players and mobs that crowd it.
  Vec3 collision() const;

  void falling(Vec3 pos);
  bool is_at_cliff() const;
  /// For the time between passes, in which a fast mob covers more ground than it has looked at.
  void brake_at_cliff() const;
  /// Throws the mob that way, over an edge too, and stuns it for a moment.
  void knock_back(Vec3 push);
  /// Gives whether it jumped or met a wall.
  bool do_jump();

  /// Whether it is in the medium that it flies or swims in.
  bool flight_check() const;
  /// Heads back into that medium; false when none is near.
  bool attempt_flight_correction() const;

  void set_stepheight(double height);

  double walk_velocity;
  double stepheight;
  /// Seconds for which a knockback keeps the mob from acting.
  double pause_timer = 0;
  /// The height at which it last came to rest.
  double old_y = 0;
  bool facing_fence = false;

 private:
  double yaw_toward(Vec3 point) const;
  /// Half a node in front of the body, at the height of the feet.
  Vec3 point_ahead(Vec3 direction) const;
  bool is_cliff_toward(Vec3 direction) const;
  void land(double height);
  void leap() const;

  /// It moves by its own legs, and not from a blow.
  bool on_foot_ = false;
  double target_yaw_ = 0;
  int delay_ = 0;
  int jump_count_ = 0;
};

}  // namespace loam
