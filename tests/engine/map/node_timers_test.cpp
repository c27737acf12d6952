/*
 * Checks when node timers fire, repeat and catch up. The fixture stands at an active block with an
 * oven whose handler records the elapsed time and then asks on_timer, which each test may replace,
 * whether to go on.
 */
#include "tests/engine/map/bare_map.h"
#include "tests/world.h"

namespace loam {
namespace {

struct NodeTimersTest : testing::Test {
  NodeTimersTest() {
    map.add_node("oven", {.on_timer = [this](NodePos pos, double elapsed) {
                   fired.push_back(elapsed);
                   return on_timer(pos);
                 }});
    map.stand_at({});
    map.set(oven, "oven");
  }

  static constexpr NodePos oven{1, 2, 3};
  BareMap map;
  std::vector<double> fired;
  std::function<bool(NodePos)> on_timer = [](NodePos) { return false; };
};

TEST_F(NodeTimersTest, RepeatOnTimeForAsLongAsTheHandlerAsks) {
  // The time is recorded before this is asked, so it answers true twice and false at the third
  // firing.
  on_timer = [&](NodePos) { return fired.size() < 3; };
  map->start_timer(oven, 0.2);
  // Starting again replaces the timer of 0.2, which would have fired within the 0.95 seconds
  // below.
  map->start_timer(oven, 1);
  map.wait(0.95);
  EXPECT_THAT(fired, IsEmpty());
  map.wait(5);
  EXPECT_THAT(fired, ElementsAre(1, 1, 1));
  EXPECT_FALSE(map->timer(oven));
}

TEST_F(NodeTimersTest, SurviveARestartAndCatchUpWhenTheBlockIsActiveAgain) {
  map->start_timer(oven, 2, 0.5);
  map.restart();
  // Loads the block without activating it, so the timer must not fire yet.
  map->get_loading(oven);
  map.wait(10);
  EXPECT_THAT(fired, IsEmpty());
  map.stand_at({});
  map.step();
  // The 0.5 already elapsed, 10 seconds inactive and one step of 0.05, reported in a single
  // firing.
  EXPECT_THAT(fired, ElementsAre(10.55));
}

TEST_F(NodeTimersTest, AHandlerMayRemoveAnotherDueNodeAndRestartItselfAtOnce) {
  on_timer = [&](NodePos pos) {
    // Setting a node drops its timer, although that one is due in this same step.
    map->set(pos.above(), "oven");
    // Due at once again, but it has to wait for the next step, or this one would not end.
    map->start_timer(pos, 0);
    return false;
  };
  map.set(oven.above(), "oven");
  map->start_timer(oven, 0);
  map->start_timer(oven.above(), 0);
  map.step();
  EXPECT_THAT(fired, SizeIs(1));
}

}  // namespace
}  // namespace loam
