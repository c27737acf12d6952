#include "tests/world.h"

namespace loam {
namespace {

TEST(Watch, ShowsTheNearestHourInTheFirstEightSlots) {
  World world;
  auto ann = world.join("ann");
  for (const int slot : {4, 8}) ann.inventory().set_stack("main", slot, world.stack("watch:3"));

  for (const auto& [time, watch] : {std::pair{0.25, "watch:6"}, {0.7222, "watch:5"}, {0.986, "watch:0"}}) {
    world.engine().clock.set_time_of_day(time);
    world.step();
    EXPECT_EQ(ann.wielded_item().name(), watch);
    EXPECT_THAT(ann.inventory().list("main"), Contains(ItemStack()).Times(34));
  }
}

}  // namespace
}  // namespace loam
