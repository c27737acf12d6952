#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/value.h"

namespace loam {

/// Steps add up inexactly: what is due within this many seconds is due now.
inline constexpr double time_tolerance = 1e-6;

/// Whether a timer that has gathered `seconds` of steps has come to `period`, as exact sums would have.
constexpr bool has_reached(double seconds, double period) { return seconds >= period - time_tolerance; }
/// Whether a countdown that has `seconds_left` is over, as exact differences would have it.
constexpr bool has_run_out(double seconds_left) { return seconds_left <= time_tolerance; }
/// A span of game time to the microsecond, which is what a difference of two sums of steps means.
inline double to_the_microsecond(double seconds) { return std::round(seconds * 1e6) / 1e6; }

/// Every time that the game knows. All of them move only when the server steps.
class Clock {
 public:
  static constexpr double seconds_per_day = 20 * 60;

  /// Seconds of play since the world was created.
  double game_time() const { return game_time_; }
  /// From 0 (midnight) up to 1.
  double time_of_day() const { return time_of_day_; }
  /// A time earlier than the present one lies in the next day.
  void set_time_of_day(double fraction);
  int day_count() const { return day_count_; }
  /// Whole seconds since the epoch.
  std::int64_t wall_time() const;
  void set_wall_time(std::int64_t seconds);

  void advance(double dtime);
  Value to_value() const;
  void restore(const Value& saved);

 private:
  double game_time_ = 0;
  double time_of_day_ = 8.0 / 24;
  int day_count_ = 0;
  std::int64_t wall_time_set_ = 0;
  double since_wall_time_set_ = 0;
};

}  // namespace loam
