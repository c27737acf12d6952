#pragma once

#include <cstdint>

#include "engine/core/value.h"

namespace loam {

/// Steps add up inexactly: what is due within this many seconds is due now.
inline constexpr double time_tolerance = 1e-6;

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
