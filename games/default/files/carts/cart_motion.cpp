// How a cart follows the rails.
#include "games/default/files/carts/cart.h"

namespace loam {
namespace {

// In nodes a second, each second.
constexpr double rail_power = 10;
constexpr double braking = 2;
constexpr double friction = 0.4;
// Counts against a climb and for a descent: with friction, an unpowered cart gets -2.5 uphill and
// 1.7 downhill.
constexpr double slope_pull = 2.1;

Vec3 node_centre(Vec3 pos) { return round_to_node(pos).centre(); }

}  // namespace

void Cart::roll(double dtime) {
  const bool punched = impulse_.has_value();
  if (punched) {
    object.set_velocity(object.velocity() + *std::exchange(impulse_, {}));
    old_dir_.y = 0;
  } else if (object.velocity() == Vec3{}) {
    return;
  }
  const NodePos dir = velocity_to_dir(object.velocity());
  // Between these moments the engine moves the cart on by the velocity and acceleration set last.
  if (punched || dir != old_dir_ || old_pos_ != round_to_node(object.pos())) handle_rail(dir, punched, dtime);
}

void Cart::handle_rail(NodePos dir, bool punched, double dtime) {
  const Motion before{object.pos(), object.velocity()};
  const std::optional<Controls> keys = driver_ ? std::optional(driver_.controls()) : std::nullopt;
  // Friction or the brake has reversed the velocity. Only on a climb does that make a cart roll back.
  const bool turned_round = old_pos_ && dir != old_dir_ && !punched && old_dir_.y != 1;

  Motion motion = before;
  double distance = 1;
  if (old_pos_ && dir == old_dir_) {
    // The way covered in this step: at speed 7 and acceleration 2, a step of 0.5 seconds gives 0.5
    // * (7 + 0.5) = 3.75 nodes. A long step can pass several rails, so the pathfinder starts from
    // the last one handled and may correct both position and direction.
    distance = dtime * (motion.velocity.length() + 0.5 * dtime * object.acceleration().length());
    const auto proper = carts_.pathfinder(round_to_node(motion.pos), {*old_pos_, old_dir_}, distance, keys,
                                          old_switch_, railtype_);
    if (proper) {
      motion.pos = proper->pos.centre();
      dir = proper->dir;
    }
  }

  const RailChoice next =
      carts_.get_rail_direction(round_to_node(motion.pos), dir, keys, old_switch_, railtype_);
  const bool at_dead_end = next.dir == NodePos{}, stops = turned_round || at_dead_end;
  motion = stops ? come_to_stop(motion.pos, at_dead_end) : cap_speed(follow_rail(motion, next.dir, punched));
  object.set_acceleration(next.dir.centre() * motion.acceleration);
  object.set_velocity(motion.velocity);
  // A turn is a jump, since smoothing it would draw the cart across the corner; straight on, the
  // move is smoothed.
  if (next.dir != old_dir_) {
    object.set_pos(motion.pos);
  } else {
    object.move_to(motion.pos);
  }

  // Read before old_dir_ is overwritten, as show_direction compares the two.
  const int old_slope = old_dir_.y;
  old_pos_ = round_to_node(motion.pos);
  // At a dead end the new direction is zero, which is no heading, so a stopped cart keeps its old
  // one, levelled: (1, 1, 0) becomes (1, 0, 0).
  old_dir_ = stops ? NodePos{old_dir_.x, 0, old_dir_.z} : next.dir;
  old_switch_ = next.turn;
  carts_.on_rail_step(object, *old_pos_, distance);

  if (punched) load_items();
  if (punched || motion.pos != before.pos || motion.velocity != before.velocity) {
    show_direction(old_slope);
  }
}

Cart::Motion Cart::come_to_stop(Vec3 pos, bool at_dead_end) const {
  // A cart that has left the rails goes back to the last rail it handled. Each result here names
  // only a position, so speed and acceleration are 0.
  if (old_pos_ && !carts_.is_rail(round_to_node(pos), railtype_)) return {old_pos_->centre()};
  return {at_dead_end ? node_centre(pos) : Vec3{pos.x, node_centre(pos).y, pos.z}};
}

Cart::Motion Cart::follow_rail(Motion motion, NodePos dir, bool punched) const {
  const Vec3 centre = node_centre(motion.pos);
  // The level speed is carried into the new direction: 4 along x becomes 4 along z in a curve, and
  // (4, 4, 0) on a slope up along x.
  if (dir != old_dir_) motion.velocity = dir.centre() * std::abs(motion.velocity.x + motion.velocity.z);
  if (dir.y != old_dir_.y) motion.pos = centre;
  // Holds the cart to the middle of the track across its direction, and leaves its place along the
  // track alone.
  if (dir.z != 0) motion.pos.x = centre.x;
  if (dir.x != 0) motion.pos.z = centre.z;

  const std::string order = map.meta(round_to_node(centre)).get(rail_acceleration_field);
  // A punch gets past the halt, or a cart could not leave such a rail.
  if (order == rail_halt && !punched) return {centre};
  // An order of 0.5 gives 5, and braking on that rail leaves 3. Text that is no number gives 0,
  // and then friction applies unless the driver brakes.
  motion.acceleration = rail_power * parse_number(order).value_or(0);
  if (driver_.controls().down) {
    motion.acceleration -= braking;
  } else if (motion.acceleration == 0) {
    motion.acceleration = -friction;
  }
  motion.acceleration -= slope_pull * dir.y;
  return motion;
}

Cart::Motion Cart::cap_speed(Motion motion) const {
  const double speed = motion.velocity.length();
  if (speed < carts_.speed_max) return motion;
  // Scales the whole velocity, so the direction stays. Speeding up is dropped at the limit, but
  // slowing down still works.
  return {motion.pos, motion.velocity * (carts_.speed_max / speed), std::min(motion.acceleration, 0.0)};
}

}  // namespace loam
