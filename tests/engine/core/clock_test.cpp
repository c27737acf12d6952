/*
 * Checks how the clock counts days, keeps wall time and survives being saved and restored.
 */
#include "engine/core/clock.h"

#include "tests/world.h"

namespace loam {
namespace {

TEST(Clock, DaysAreCountedAtMidnightAndWhenTimeIsSetBack) {
  Clock clock;
  clock.set_wall_time(100);
  // 16,000 steps of 0.05 make 800 seconds, which takes the wall time from 100 to 900 and the time
  // of day just to midnight. The added fractions must not stop short of it, or the day would not
  // count.
  for (int step = 0; step < 16'000; ++step) clock.advance(0.05);
  EXPECT_EQ(clock.day_count(), 1);
  EXPECT_NEAR(clock.time_of_day(), 0, 1e-9);
  EXPECT_EQ(clock.wall_time(), 900);

  clock.set_time_of_day(0.9);
  EXPECT_EQ(clock.day_count(), 1);
  // Going from 0.9 back to 0.25 means that a midnight was passed, so the count rises to 2. Moving
  // forward to 0.9 added no day.
  clock.set_time_of_day(0.25);

  Clock restored;
  restored.restore(clock.to_value());
  EXPECT_EQ(restored.day_count(), 2);
  EXPECT_EQ(restored.time_of_day(), 0.25);
}

}  // namespace
}  // namespace loam
