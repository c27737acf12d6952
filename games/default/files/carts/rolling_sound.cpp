#include "games/default/files/carts/rolling_sound.h"

#include "engine/core/clock.h"

namespace loam {
namespace {

/// The old sound goes on a little under the new one, so that no gap is heard.
constexpr double overlap_seconds = 0.2;

}  // namespace

void RollingSound::step(ObjectRef cart, double top_speed, double dtime) {
  // The first step only sets the clock; a restart comes at the step after the one that runs it out.
  if (!seconds_left_ || !has_run_out(*seconds_left_)) {
    seconds_left_ = seconds_left_ ? *seconds_left_ - dtime : restart_interval;
    return;
  }
  seconds_left_ = restart_interval;

  Effects& effects = builtin_.engine.effects;
  if (const auto old = std::exchange(playing_, {})) {
    builtin_.after(overlap_seconds, [&effects, old = *old] { effects.stop_sound(old); });
  }
  if (const double speed = cart.velocity().length(); speed > 0) {
    playing_ = effects.play_sound("carts_cart_moving",
                                  {.gain = speed / top_speed / 2, .loop = true, .object_id = cart.id()});
  }
}

void RollingSound::stop() {
  if (const auto old = std::exchange(playing_, {})) builtin_.engine.effects.stop_sound(*old);
}

}  // namespace loam
