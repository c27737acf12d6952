/*
 * Checks the step and the order in which delayed calls run.
 */
#include "engine/core/deferred_calls.h"

#include "tests/world.h"

namespace loam {
namespace {

TEST(DeferredCalls, RunInOrderInTheStepInWhichTheyAreDue) {
  Log log([](LogLevel, std::string_view) {});
  DeferredCalls calls(log);
  // A long run beforehand lets rounding errors build up, which must not shift a call into a
  // neighbouring step.
  for (int step = 0; step < 100'000; ++step) calls.advance(0.05);
  std::string ran;
  calls.add(0.15, "a", [&] {
    ran += log.running_module();
    calls.add(0, "", [&] { ran += 'd'; });
  });
  // In floating point 0.05 * 3 is slightly more than 0.15, yet this call must share a step with
  // the first and follow it.
  calls.add(0.05 * 3, "", [&] { ran += 'b'; });
  calls.add(0.11, "", [&] { ran += 'c'; });

  for (int step = 0; step < 4; ++step) {
    calls.advance(0.05);
    ran += '.';
  }

  // A dot ends a step. At 0.15 the call due at 0.11 goes first, then the two due together in the
  // order they were added. The call added with no delay during that step waits for the next.
  EXPECT_EQ(ran, "..cab.d.");
}

}  // namespace
}  // namespace loam
