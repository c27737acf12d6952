/*
 * Puts watches in a player's main list, sets the time of day, runs one step and checks which slots
 * were rewritten. Slots count from 0, so 8 is the ninth.
 */
#include "tests/world.h"

namespace loam {
namespace {

TEST(Watch, ShowsTheNearestHourInTheFirstEightSlots) {
  World world;
  auto ann = world.join("ann");
  ann.inventory().set_stack("main", 4, world.stack("watch:3"));
  ann.inventory().set_stack("main", 8, world.stack("watch:7"));

  // The day fraction times 24, rounded, modulo 12: 0.7222 gives 17.3, so 5, and 0.986 gives 23.7,
  // so 24 and then 0.
  for (const auto& [time, watch] : {std::pair{0.25, "watch:6"}, {0.7222, "watch:5"}, {0.986, "watch:0"}}) {
    world.engine().clock.set_time_of_day(time);
    world.step();
    EXPECT_EQ(ann.wielded_item().name(), watch);
    // A stale watch left in slot 4 would make this 33.
    EXPECT_THAT(ann.inventory().list("main"), Contains(ItemStack()).Times(34));
    EXPECT_EQ(ann.inventory().stack("main", 8).name(), "watch:7") << "the ninth slot is not looked at";
  }
}

TEST(Watch, OneFurtherBackStaysAsItWasWhileOneInFrontIsRenewed) {
  World world;
  auto ann = world.join("ann");
  world.engine().clock.set_time_of_day(0.25);
  ann.hold("default:stone");
  for (const int slot : {1, 9}) ann.inventory().set_stack("main", slot, world.stack("watch:3"));

  world.step();

  EXPECT_EQ(ann.inventory().stack("main", 1).name(), "watch:6");
  EXPECT_EQ(ann.inventory().stack("main", 9).name(), "watch:3");
  EXPECT_EQ(ann.inventory().count("main", "watch:6"), 1);
}

}  // namespace
}  // namespace loam
