/*
 * Drives a boat from one signed speed. Each step takes the speed back from the engine's velocity,
 * changes it by the driver's keys and by drag, and lets float_or_sink write the velocity and lift
 * that hold until the next step. driver_ is set in board but cleared only in on_detach_child. Once
 * picked_up_ is set, steps, clicks and punches leave the boat alone until its delayed removal.
 */
#include "games/default/files/boats/boat.h"

namespace loam {
namespace {

/// Thrust and drag balance at 5 nodes a second.
constexpr double thrust = 2;
constexpr double drag_factor = 0.08;
/// Radians a second.
constexpr double turn_rate = 0.9;
/// A boat that loses this much speed in one step breaks.
constexpr double crash_loss = 3;
constexpr double fastest_rise = 5;
constexpr double idle_limit_alone = 300, idle_limit_on_server = 60;
constexpr double animation_speed = 30;

/// The saved text of a boat that is already in somebody's inventory.
constexpr std::string_view picked_up_text = "picked up";

}  // namespace

void Boat::on_activate(std::string_view saved, double) {
  if (saved == picked_up_text) return object.remove();
  object.set_armor_groups({{"fleshy", 100}});
  speed_ = last_speed_ = parse_number(saved).value_or(0);
}

// The boat lives on for 0.1 seconds after being picked up. If it is saved in that time, this text
// makes on_activate remove it; otherwise the player would have both the item and the boat.
std::string Boat::snapshot() const { return picked_up_ ? std::string(picked_up_text) : number_text(speed_); }

void Boat::on_rightclick(Player clicker) {
  if (!clicker || picked_up_) return;
  if (!driver_) {
    board(clicker);
  } else if (driver_ == clicker) {
    disembark(clicker);
  }
}

void Boat::board(Player player) {
  if (!player_api_.seat(player, {.vehicle = object, .attachment = {.offset = {0.5, 11, -3}}})) return;
  driver_ = player;
  player.set_look_horizontal(object.yaw());
  builtin.after(0.2, [&player_api = player_api_, player, boat = object] {
    if (boat && player.parent() == boat) player_api.set_animation(player, "sit", animation_speed);
  });
}

void Boat::disembark(Player player) {
  player_api_.unseat(player);
  builtin.after(0.1, [player, pos = player.pos().raised(0.2)] { player.set_pos(pos); });
}

void Boat::on_detach_child(ObjectRef child) {
  if (child != driver_) return;
  cruising_ = false;
  player_api_.unseat(std::exchange(driver_, {}));
}

bool Boat::on_punch(const Punch& punch) {
  const Player puncher = punch.puncher.player();
  if (puncher && !picked_up_ && (!driver_ || driver_ == puncher)) pick_up(puncher);
  // Only creatures and missiles do it harm.
  return puncher || picked_up_;
}

void Boat::pick_up(Player player) {
  picked_up_ = true;
  player_api_.unseat(driver_);
  object.set_velocity({});
  object.set_acceleration({});
  builtin.give_or_drop(player, boat_name, object.pos());
  builtin.after(0.1, [boat = object] { boat.remove(); });
}

void Boat::turn_into(std::string_view item_string) {
  builtin.spawn_item(object.pos(), item_string);
  object.remove();
}

void Boat::on_step(double dtime) {
  if (picked_up_) return;
  idle_seconds_ = driver_ ? 0 : idle_seconds_ + dtime;
  if (idle_seconds_ > (engine.is_singleplayer() ? idle_limit_alone : idle_limit_on_server))
    return turn_into(boat_name);

  // A collision shows here, as a loss of speed.
  const Vec3 velocity = object.velocity();
  const double level_speed = Vec3{velocity.x, 0, velocity.z}.length();
  // A length has no sign, so the old speed lends its own: -2 with a measured 1.5 becomes -1.5. A
  // boat whose own speed is 0 stays at 0 even when something shoves it.
  speed_ = speed_ == 0 || level_speed == 0 ? 0 : std::copysign(level_speed, speed_);
  if (driver_) obey_keys(dtime);
  if (speed_ == 0 && velocity == Vec3{}) return;

  // It has the sign of the speed, so subtracting it slows the boat both ways. Drag larger than the
  // speed ends at 0 and does not reverse the boat.
  const double drag = dtime * drag_factor * speed_ * std::abs(speed_);
  speed_ = std::abs(speed_) <= std::abs(drag) ? 0 : speed_ - drag;
  float_or_sink();
  // Must follow float_or_sink, which zeroes the speed on solid ground: running aground at 4 counts
  // as a loss of 4 and breaks the boat.
  if (std::exchange(last_speed_, speed_) - speed_ >= crash_loss) turn_into("default:wood 3");
}

void Boat::obey_keys(double dtime) {
  const Controls keys = driver_.controls();
  if (keys.down) {
    set_cruise(keys.up);
    if (!keys.up) speed_ -= thrust * dtime;
  } else if (keys.up || cruising_) {
    speed_ += thrust * dtime;
  }
  if (keys.left || keys.right) {
    // Left adds to the yaw going forward and takes from it in reverse. With both keys held, left
    // wins.
    const bool reversing = speed_ < -0.001;
    object.set_yaw(object.yaw() + (keys.left != reversing ? turn_rate : -turn_rate) * dtime);
  }
}

void Boat::set_cruise(bool on) {
  if (std::exchange(cruising_, on) == on) return;
  engine.chat_send_player(driver_.name(), on ? "[boats] Cruise on" : "[boats] Cruise off");
}

// The node half a node below the centre decides. Solid ground stops the boat, air lets it fall,
// and water with more water above pushes it up, harder while it still sinks. At the surface a slow
// boat is set on the water's top face: a centre at 3.7 goes to 3.5.
void Boat::float_or_sink() {
  const Vec3 pos = object.pos();
  const NodePos keel = round_to_node(pos.raised(-0.5));
  double rise = object.velocity().y;
  double lift = 0;
  if (!boats_.is_water(keel)) {
    const bool aground = map.def_at(keel).walkable;
    if (aground) speed_ = 0;
    lift = aground ? 1 : -9.8;
  } else if (boats_.is_water(keel.above())) {
    lift = rise >= fastest_rise ? 0 : rise < 0 ? 20 : 5;
    rise = std::min(rise, fastest_rise);
  } else if (std::abs(rise) < 1) {
    object.set_pos({pos.x, std::floor(pos.y) + 0.5, pos.z});
    rise = 0;
  }
  object.set_velocity((yaw_to_dir(object.yaw()) * speed_).raised(rise));
  object.set_acceleration({0, lift, 0});
}

}  // namespace loam
