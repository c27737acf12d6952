/*
 * Handles what happens to a cart apart from its rolling: saving, riders, punches, loading and
 * removal. A punch does not move the cart itself; it leaves an impulse that roll uses up in the
 * next step. driver_ is set once the rider is really attached, and cleared in on_detach_child.
 * Leaving the world goes through vanish, which stops the sound before the object is removed.
 */
#include "games/default/files/carts/cart.h"

#include "builtin/game/dropped_item.h"

namespace loam {
namespace {

/// The speed that a full punch adds.
constexpr double full_impulse = 3;
constexpr double loading_radius = 1;
constexpr double idle_limit_alone = 300, idle_limit_on_server = 60;

// One step along x or z, level or sloping: (1, 1, 0) passes, (1, 0, 1) and (0, 1, 0) do not.
// on_activate keeps the default direction when the saved one fails.
bool is_direction(NodePos dir) { return std::abs(dir.x) + std::abs(dir.z) == 1 && std::abs(dir.y) <= 1; }

/// From 0 to 1, by how long the puncher has rested.
double strength_of(const Punch& punch) {
  // A missing or zero interval counts as 1, which also keeps the division below from dividing by
  // zero.
  const double interval =
      punch.tool && punch.tool->full_punch_interval > 0 ? punch.tool->full_punch_interval : 1;
  // A rest of 0.25 with an interval of 1 gives 0.25, and so an impulse of 0.75. An unknown rest
  // counts as a full one.
  return std::min(punch.time_from_last_punch.value_or(interval), interval) / interval;
}

double yaw_of(NodePos dir) {
  if (dir.x != 0) return dir.x < 0 ? 0.5 * pi : 1.5 * pi;
  return dir.z < 0 ? pi : 0;
}

}  // namespace

// A climb of 1 puts the rider 6 back and tilts by -30 degrees; a descent mirrors both. On the
// level, an upright sprite sits lower only while it is not yet attached to this cart.
Attachment rider_attachment(Player rider, ObjectRef cart, int slope) {
  const double lean = slope;
  if (slope != 0) return {{0, 8, -6 * lean}, {-30 * lean, 0, 0}};
  const bool is_boarding_sprite =
      rider.parent() != cart && rider.properties().visual == Visual::upright_sprite;
  return {{0, is_boarding_sprite ? -4.0 : 6.0, 0}};
}

EyeOffset rider_eye_offset(int slope) {
  const Vec3 eye{0, -4, -8.0 * slope};
  return {eye, eye};
}

void Cart::on_activate(std::string_view saved, double) {
  object.set_armor_groups({{"immortal", 1}});
  const Value record = deserialize(saved).value_or(Value());
  railtype_ = record["railtype"].integer();
  old_pos_ = record["old_pos"].node_pos();
  if (const auto dir = record["old_dir"].node_pos(); dir && is_direction(*dir)) old_dir_ = *dir;
  // It may have rolled on between its last rail and its unloading.
  if (old_pos_ && carts_.is_rail(*old_pos_, railtype_)) object.set_pos(old_pos_->centre());
}

std::string Cart::snapshot() const {
  return serialize(Value::record({{"railtype", railtype_}, {"old_dir", old_dir_}, {"old_pos", old_pos_}}));
}

std::string Cart::save() {
  sound_.stop();
  return snapshot();
}

void Cart::on_step(double dtime) {
  if (is_abandoned(dtime)) {
    builtin.spawn_item(object.pos(), cart_name);
    return vanish();
  }
  roll(dtime);
  sound_.step(object, carts_.speed_max, dtime);
}

bool Cart::is_abandoned(double dtime) {
  // Time counts for an empty cart even while it rolls. A driver resets it, and so does ever having
  // carried items.
  idle_seconds_ = driver_ || has_carried_items_ ? 0 : idle_seconds_ + dtime;
  return idle_seconds_ > (engine.is_singleplayer() ? idle_limit_alone : idle_limit_on_server);
}

void Cart::vanish() {
  sound_.stop();
  object.remove();
}

void Cart::on_rightclick(Player clicker) {
  if (!clicker || (driver_ && driver_ != clicker)) return;
  if (driver_ == clicker) return carts_.manage_attachment(clicker, {});
  // A rider changes vehicles; whoever sits or lies stays there.
  clicker.detach();
  carts_.manage_attachment(clicker, object);
  // Attaching can fail, and then the cart must stay without a driver.
  if (clicker.parent() != object) return;
  driver_ = clicker;
  // The model's own choice of animation rests while the player is attached.
  player_api_.set_animation(clicker, "stand");
}

void Cart::on_detach_child(ObjectRef child) {
  if (child == driver_) player_api_.unseat(std::exchange(driver_, {}));
}

bool Cart::on_punch(const Punch& punch) {
  // A rolling cart keeps the kind of rail it started on; one at rest reads it anew from the node
  // it is in.
  if (!railtype_ || object.velocity() == Vec3{}) {
    railtype_ = map.def_at(round_to_node(object.pos())).group(rail_kind_group);
  }
  const Player puncher = punch.puncher.player();
  if (puncher.controls().sneak) {
    pick_up(puncher);
  } else {
    push(punch, puncher);
  }
  return true;
}

void Cart::push(const Punch& punch, Player puncher) {
  const Vec3 velocity = object.velocity();
  // On a rail either x or z is 0, so their sum is the level speed with its sign. Drivers cannot
  // punch their own cart beyond this limit, but others can.
  if (puncher && puncher == driver_ && std::abs(velocity.x + velocity.z) > carts_.punch_speed_max) return;
  const Vec3 look = puncher.look_dir();
  const NodePos wanted = puncher ? velocity_to_dir({look.x, 0, look.z}) : old_dir_;
  const NodePos dir =
      carts_.get_rail_direction(round_to_node(object.pos()), wanted, {}, KeyTurn::none, railtype_).dir;
  if (dir == NodePos{}) return;
  // Replaces an impulse that no step has used yet, so two punches between steps do not add up.
  impulse_ = dir.centre() * (full_impulse * (puncher ? strength_of(punch) : 1));
  if (puncher) old_dir_ = dir;
}

void Cart::pick_up(Player player) {
  if (driver_ && old_pos_) object.set_pos(old_pos_->centre());
  // A creative player who already holds a cart gets no second one.
  const bool has_enough =
      creative_.is_enabled_for(player.name()) && player.inventory().count("main", cart_name) > 0;
  if (!has_enough) builtin.give_or_drop(player, cart_name, object.pos());
  vanish();
}

void Cart::load_items() {
  for (ObjectRef near : objects.within(object.pos(), loading_radius)) {
    if (!near.entity<DroppedItem>()) continue;
    near.attach_to(object);
    has_carried_items_ = true;
  }
}

// Expects old_dir_ to hold the new direction already and takes the slope before it. The rider is
// attached anew only when the slope has changed.
void Cart::show_direction(int old_slope) {
  object.set_yaw(yaw_of(old_dir_));
  const int frame = old_dir_.y == 0 ? 0 : old_dir_.y < 0 ? 1 : 2;
  object.set_animation({.frames = {frame, frame}, .speed = 1});
  if (driver_ && old_dir_.y != old_slope) {
    driver_.attach_to(object, rider_attachment(driver_, object, old_dir_.y));
    driver_.set_eye_offset(rider_eye_offset(old_dir_.y));
  }
}

}  // namespace loam
