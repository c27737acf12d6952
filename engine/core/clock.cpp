/*
 * Moves game time, time of day, day count and wall time forward together by the length of each
 * step, and saves all but the wall time.
 */
#include "engine/core/clock.h"

#include <algorithm>

namespace loam {

void Clock::set_time_of_day(double fraction) {
  if (!std::isfinite(fraction)) return;
  // Wraps into one day: 1.25 becomes 0.25, and -0.25 becomes 0.75. A tiny negative value can round
  // to exactly 1, which the next line turns into 0.
  fraction -= std::floor(fraction);
  if (fraction >= 1) fraction = 0;
  if (fraction < time_of_day_) ++day_count_;
  time_of_day_ = fraction;
}

std::int64_t Clock::wall_time() const {
  return wall_time_set_ + static_cast<std::int64_t>(since_wall_time_set_ + time_tolerance);
}

void Clock::set_wall_time(std::int64_t seconds) {
  wall_time_set_ = seconds;
  since_wall_time_set_ = 0;
}

void Clock::advance(double dtime) {
  game_time_ += dtime;
  since_wall_time_set_ += dtime;
  time_of_day_ += dtime / seconds_per_day;
  const double midnights = std::floor(time_of_day_ + time_tolerance / seconds_per_day);
  day_count_ += static_cast<int>(midnights);
  // A midnight counted slightly early, within the tolerance, leaves a negative rest, which becomes
  // 0.
  time_of_day_ = std::max(time_of_day_ - midnights, 0.0);
}

Value Clock::to_value() const {
  return Value::record({{"game_time", game_time_}, {"time_of_day", time_of_day_}, {"day_count", day_count_}});
}

void Clock::restore(const Value& saved) {
  game_time_ = saved["game_time"].number().value_or(game_time_);
  day_count_ = saved["day_count"].integer().value_or(day_count_);
  // Assigned directly, since `set_time_of_day` would add a day for an earlier time.
  if (const auto time = saved["time_of_day"].number(); time && *time >= 0 && *time < 1) time_of_day_ = *time;
}

}  // namespace loam
