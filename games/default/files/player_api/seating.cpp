/*
 * Puts players on seats and takes them off again. seat() ends any earlier seat and then either
 * attaches the player to the vehicle or stops their movement; unseat() undoes the same steps from
 * the record in seats_.
 */
#include "games/default/files/player_api/player_api.h"

namespace loam {
namespace {

constexpr MovementFactors held_still{0, 0, 0};
constexpr double standing_speed = 30;

}  // namespace

bool PlayerApi::seat(Player player, Seat seat) {
  if (!player) return false;
  unseat(player);
  if (seat.vehicle) {
    player.attach_to(seat.vehicle, seat.attachment);
    // The vehicle may refuse. The player is then off the old seat, and no new one is recorded.
    if (player.parent() != seat.vehicle) return false;
  } else {
    player.set_movement_factors(held_still);
  }
  player.set_eye_offset(seat.eye_offset);
  player_attached[player.name()] = true;
  // The animation is read before the seat is moved into the map on the next line.
  if (!seat.animation.empty()) set_animation(player, seat.animation, seat.animation_speed);
  seats_[player.name()] = std::move(seat);
  return true;
}

// The seat is forgotten first: detaching calls the vehicle back, and the vehicle calls this again.
void PlayerApi::unseat(Player player, Seat::Dismount why) {
  auto held = seats_.extract(player.name());
  if (!held) return;
  const Seat& seat = held.mapped();
  if (seat.on_leave) seat.on_leave(player, why);
  if (!seat.vehicle) {
    player.set_movement_factors({});
  } else if (player.parent() == seat.vehicle) {
    player.detach();
  }
  player.set_eye_offset({});
  player_attached[player.name()] = false;
  set_animation(player, "stand", standing_speed);
}

}  // namespace loam
