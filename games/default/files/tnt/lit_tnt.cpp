/*
 * Runs the lit TNT entity from its first hop to the blast. Each step adds smoke, advances the fuse
 * and the blinking, and once more than eight seconds have burnt it calls `Tnt::explode` at the
 * nearest node and removes itself.
 */
#include "games/default/files/tnt/lit_tnt.h"

namespace loam {
namespace {

constexpr double fuse_seconds = 8;
constexpr double blink_seconds = 0.5;
constexpr auto bright = "^[brighten";

int blink_speed(double burnt_seconds) { return burnt_seconds > 5 ? 4 : burnt_seconds > 3 ? 2 : 1; }

}  // namespace

void LitTnt::on_activate(std::string_view, double) {
  object.set_velocity({0, 4, 0});
  object.set_acceleration({0, -10, 0});
  object.set_texture_mod(bright);
}

void LitTnt::on_step(double dtime) {
  smoke();
  timer_ += dtime;
  blink(dtime);
  if (timer_ <= fuse_seconds) return;
  tnt_.explode(round_to_node(object.pos()));
  object.remove();
}

bool LitTnt::on_punch(const Punch& punch) {
  object.remove();
  if (const Player player = punch.puncher.player()) builtin.give_or_drop(player, tnt_name);
  return true;
}

void LitTnt::smoke() {
  const double rise = random.range(1, 2);
  effects.add_particles({
      .pos = {object.pos().raised(0.5)},
      .velocity = {{-0.1, rise, -0.1}, {0.1, rise, 0.1}},
      .acceleration = {{0, -0.1, 0}},
      .life = {0.5, 1},
      .size = {1, 2},
      .texture = "item_smoke.png",
  });
}

// Time is scaled before it is added, so the texture changes about every 0.5 seconds at first,
// every 0.25 after three seconds and every 0.125 after five. Subtracting the limit instead of
// zeroing keeps the remainder for the next change.
void LitTnt::blink(double dtime) {
  blinktimer_ += dtime * blink_speed(timer_);
  if (blinktimer_ <= blink_seconds) return;
  blinktimer_ -= blink_seconds;
  blinkstatus_ = !blinkstatus_;
  object.set_texture_mod(blinkstatus_ ? bright : "");
}

}  // namespace loam
