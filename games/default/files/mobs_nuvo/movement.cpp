/*
 * Turns a mob's intentions into yaw, velocity and acceleration on its engine object. `set_yaw` may
 * just note a target, which `continue_turn` then approaches by one share a call. `set_velocity`
 * uses the heading of that moment, so a turn bends the walk only when the speed is set again.
 * `on_foot_` links walking, knockback and the cliff brake, and `old_y` carries the height from one
 * landing to the next.
 */
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {
namespace {

constexpr double rising_gravity = -10;
constexpr double harmless_drop = 5;
constexpr double jump_push_delay = 0.3;
constexpr double knockback_pause = 0.25;
constexpr double knockback_lift = 2;
/// A mob that keeps meeting walls tries another way.
constexpr int jumps_before_turning = 4;
constexpr double wall_turn = 1.35;

// Brings a finite angle into the range from 0 up to 2 pi: -0.5 becomes about 5.78.
double wrapped(double yaw) { return yaw - 2 * pi * std::floor(yaw / (2 * pi)); }

/// Fades fast once the mob rises by more than a node a second.
double buoyancy(double fall_speed, double rise) {
  // A negative `fall_speed` thus pushes up: at -10, a rise of 1 still gets 10, but a rise of 2
  // gets 10 / 256.
  return rise <= 1 ? -fall_speed : -fall_speed / std::pow(rise, 8);
}

}  // namespace

MobMovement::MobMovement(Mob& mob)
    : MobPart(mob), walk_velocity(mob.def.walk_velocity), stepheight(mob.def.stepheight) {}

Vec3 MobMovement::heading() const { return yaw_to_dir(mob.object.yaw() + mob.mob_type.rotate); }

double MobMovement::set_yaw(double yaw, int steps) {
  if (!std::isfinite(yaw)) yaw = 0;
  if (steps == 0) {
    mob.object.set_yaw(yaw);
  } else {
    target_yaw_ = yaw;
    delay_ = steps;
  }
  return yaw;
}

double MobMovement::yaw_toward(Vec3 point) const {
  const Vec3 way = point - mob.object.pos();
  // A point straight above or below has no level direction, hence the fixed angle. The rotation is
  // subtracted because `heading` adds it.
  return (way.x == 0 && way.z == 0 ? pi / 2 : dir_to_yaw(way)) - mob.mob_type.rotate;
}

void MobMovement::turn_by(double angle, int steps) { set_yaw(mob.object.yaw() + angle, steps); }
void MobMovement::turn_toward(Vec3 point, int steps) { set_yaw(yaw_toward(point), steps); }
void MobMovement::turn_away_from(Vec3 point, int steps) { set_yaw(yaw_toward(point) + pi, steps); }

void MobMovement::continue_turn() {
  if (delay_ <= 0) return;
  const double yaw = mob.object.yaw();
  const double gap = std::abs(yaw - target_yaw_);
  // The short way round; a half turn goes up from below the target and down from above it.
  const double share = (gap > pi ? 2 * pi - gap : gap) / delay_;
  // From 6.0 to 0.5 the gap is 5.5, more than pi, so the yaw goes up through the full circle,
  // about 0.78 in all. The remaining gap is divided anew in each call, and the last call sets the
  // target itself, so no rounding error is left.
  const bool upward = (yaw > target_yaw_) == (gap > pi);
  mob.object.set_yaw(wrapped(delay_ == 1 ? target_yaw_ : yaw + (upward ? share : -share)));
  --delay_;
}

void MobMovement::set_velocity(double speed) {
  on_foot_ = true;
  // This order stops vertical motion too, which the walk below leaves alone.
  if (mob.order == MobOrder::stand) return mob.object.set_velocity({});
  const Vec3 level = heading() * speed + (mob.def.pushable ? collision() : Vec3{});
  mob.object.set_velocity({level.x, mob.object.velocity().y, level.z});
}

double MobMovement::get_velocity() const {
  const Vec3 velocity = mob.object.velocity();
  return Vec3{velocity.x, 0, velocity.z}.length();
}

void MobMovement::go(double speed, std::string_view animation) {
  set_velocity(speed);
  mob.looks.set_animation(animation);
}

Vec3 MobMovement::collision() const {
  const Vec3 pos = mob.object.pos();
  const Aabb body = mob.looks.body();
  Vec3 push;
  for (ObjectRef other : mob.objects.within(pos, body.max.x - body.min.x + 0.5)) {
    if (other.is_player() || other.entity<Mob>()) push += pos - other.pos();
  }
  return {push.x, 0, push.z};
}

void MobMovement::falling(Vec3 pos) {
  const MobDef& def = mob.def;
  if (def.fly) return;
  const double rise = mob.object.velocity().y;
  const bool in_water = mob.environment.is_in_water();

  // With a `fall_speed` of -10, a fall at 4 is pulled by -10, while one at 10 or faster gets no
  // pull and gathers no more speed.
  double pull = rise > 0 ? rising_gravity : rise > def.fall_speed ? def.fall_speed : 0;
  if (in_water && def.floats) pull = buoyancy(def.fall_speed, rise);
  mob.object.set_acceleration({0, pull, 0});

  if (in_water) {
    // Water ends a fall, or it would hurt when the mob steps ashore.
    old_y = pos.y;
  } else if (def.fall_damage == 1 && rise == 0) {
    land(pos.y);
  }
}

void MobMovement::land(double height) {
  // From 20 down to 12 the drop is 8 and the damage 3. `old_y` takes the new height in any case,
  // so a climb gives a negative drop and does no harm.
  const double drop = std::exchange(old_y, height) - height;
  if (drop > harmless_drop) mob.vitals.hurt(std::floor(drop - harmless_drop), {DamageCause::Type::fall});
}

Vec3 MobMovement::point_ahead(Vec3 direction) const {
  const Aabb body = mob.looks.body();
  return mob.object.pos().raised(body.min.y) + direction * (body.max.x + 0.5);
}

bool MobMovement::is_at_cliff() const { return is_cliff_toward(heading()); }

void MobMovement::brake_at_cliff() const {
  const Vec3 velocity = mob.object.velocity();
  // A thrown mob is not held back, since `knock_back` clears `on_foot_`. A motionless one has no
  // direction to normalize.
  const bool walks = on_foot_ && velocity.y == 0 && velocity != Vec3{} && !mob.def.fly;
  if (walks && is_cliff_toward(velocity.normalized())) mob.object.set_velocity({});
}

void MobMovement::knock_back(Vec3 push) {
  // The lift replaces the vertical velocity instead of adding to it, so quick blows do not stack:
  // a mob that is already rising gets 0.
  const bool lifted = !mob.def.fly && mob.object.velocity().y <= 0;
  mob.object.set_velocity({push.x, lifted ? knockback_lift : 0, push.z});
  pause_timer = knockback_pause;
  on_foot_ = false;
}

bool MobMovement::is_cliff_toward(Vec3 direction) const {
  if (mob.def.fear_height == 0) return false;
  // A hair above the soles, which lie exactly between two nodes.
  const Vec3 top = point_ahead(direction).raised(0.001);
  const Vec3 bottom = top.raised(-mob.def.fear_height);
  // A blocked line means that there is ground within `fear_height` below the point ahead.
  if (!line_of_sight(mob.map, top, bottom)) return false;

  // Sight passes through water, but a lake is no abyss: a swimmer would never dare to move.
  for (NodePos pos : Box::between(round_to_node(top), round_to_node(bottom))) {
    if (mob.mobs.nodes.water.contains(mob.map.get(pos))) return false;
  }
  return true;
}

bool MobMovement::do_jump() {
  const MobDef& def = mob.def;
  if (!def.jump || def.jump_height == 0 || def.fly || mob.breeding.child || mob.order == MobOrder::stand) {
    return false;
  }
  facing_fence = false;

  const double speed = get_velocity();
  // Moving both sideways and vertically counts as being in the air already.
  if (mob.state != MobState::stand && speed > 0.5 && mob.object.velocity().y != 0) return false;
  if (!mob.mobs.node_ok(mob.object.pos().raised(mob.looks.body().min.y - 0.2)).walkable) return false;

  const NodeDef& front = mob.mobs.node_ok(point_ahead(heading()).raised(0.3));
  // Open space ahead needs no jump, but a mob with a `walk_chance` of 0 leaps there as well.
  if (mob.mobs.nodes.snow_layer.contains(front.id) || (def.walk_chance != 0 && !front.walkable)) return false;

  if (mob.mobs.nodes.fences_and_gates.contains(front.id)) {
    facing_fence = true;
  } else {
    leap();
  }
  // Fences count as well, so a moving mob in a pen also turns at its fourth try. The speed is the
  // one from before the leap.
  if (speed > 0 && ++jump_count_ == jumps_before_turning) {
    turn_by(wall_turn, 8);
    jump_count_ = 0;
  }
  return true;
}

void MobMovement::leap() const {
  const Vec3 before = mob.object.velocity();
  mob.object.set_velocity({before.x, mob.def.jump_height, before.z});
  mob.looks.set_animation("jump");
  // The push comes once the mob has gained height. `before` is captured by value because this call
  // has returned by then.
  mob.later(jump_push_delay, [before](Mob& jumper) {
    jumper.object.set_acceleration({before.x * 2, 0, before.z * 2});
  });
  if (get_velocity() > 0) mob.mob_sound(mob.def.sounds.jump);
}

bool MobMovement::flight_check() const {
  const NodeDef& around = mob.types.def(mob.environment.standing_in);
  if (mob.mob_type.medium.contains(around.id)) return true;
  // A swimmer inside stairs or a plant is not stranded.
  return around.drawtype != DrawType::airlike && around.drawtype != DrawType::liquid &&
         around.drawtype != DrawType::flowingliquid;
}

bool MobMovement::attempt_flight_correction() const {
  // True also means that nothing had to be corrected.
  if (flight_check()) return true;
  const Vec3 pos = mob.object.pos();
  const auto ways_back = mob.map.find_in(Box::around(round_to_node(pos), 1), mob.mob_type.medium);
  if (ways_back.empty()) return false;
  mob.object.set_velocity((mob.random.pick(ways_back).centre() - pos).normalized() * mob.def.run_velocity);
  return true;
}

void MobMovement::set_stepheight(double height) {
  // The field and the engine's property must change together, or they would disagree about the
  // step.
  stepheight = height;
  mob.object.change_properties([height](ObjectProperties& body) { body.step_height = height; });
}

}  // namespace loam
