/*
 * Plays one looped sound per player, fitted to the flames around them. The player step adds up
 * time for each listener, and when the interval is reached, the old loop is stopped and a new one
 * started from the flames found then. The handle in the Listener is what stops a loop, so it must
 * be kept until silence has used it.
 */
#include "games/default/files/fire/flame_sound.h"

#include <cassert>

namespace loam {
namespace {

constexpr double update_interval = 3;
constexpr int earshot = 8;

double gain_of(std::size_t flames) {
  // One flame gives 0.0675, and the cap of 0.18 is reached at 16 flames.
  return std::min(0.06 * (1 + 0.125 * static_cast<double>(flames)), 0.18);
}

/// Of the smallest box that holds them all.
Vec3 middle_of(const std::vector<NodePos>& flames) {
  assert(!flames.empty() && "there is a sound only where there are flames");
  Box bounds{flames.front(), flames.front()};
  for (const NodePos pos : flames)
    bounds = {Box::between(bounds.min, pos).min, Box::between(bounds.max, pos).max};
  return (bounds.min + bounds.max).centre() / 2;
}

}  // namespace

FlameSound::FlameSound(Builtin& builtin) : Services(builtin) {
  builtin.register_playerstep([this](double dtime, Player player) { step(player, dtime); }, /*force=*/true);
  builtin.register_on_leaveplayer([this](Player player) {
    // The sound is stopped before the entry goes, since erasing it drops the handle.
    silence(listeners_[player.name()]);
    listeners_.erase(player.name());
  });
}

void FlameSound::step(Player player, double dtime) {
  Listener& listener = listeners_[player.name()];
  listener.since_update += dtime;
  if (!has_reached(listener.since_update, update_interval)) return;
  listener.since_update = 0;
  update_player_sound(player);
}

void FlameSound::update_player_sound(Player player) {
  Listener& listener = listeners_[player.name()];
  // Stopping first also covers the case without flames, where the player is left in silence.
  silence(listener);
  const std::vector<NodePos> flames = map.find_in(Box::around(round_to_node(player.pos()), earshot), flames_);
  if (flames.empty()) return;
  listener.sound = effects.play_sound(
      "fire_fire",
      {.pos = middle_of(flames), .gain = gain_of(flames.size()), .loop = true, .to_player = player.name()});
}

void FlameSound::silence(Listener& listener) {
  if (listener.sound) effects.stop_sound(*listener.sound);
  listener.sound.reset();
}

}  // namespace loam
