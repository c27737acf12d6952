#include "tests/world.h"

namespace loam {
namespace {

TEST(Creative, PlacingKeepsTheItemAndDiggingGivesOnlyWhatIsMissing) {
  World world({.settings = {{"creative_mode", "true"}}});
  auto ann = world.join("ann");

  ann.place("default:wood", {0, 1, 2});
  ann.dig({0, 1, 2});
  ann.dig({1, 0, 1});
  ann.dig({2, 0, 1});

  EXPECT_EQ(ann.count("default:wood"), 1);
  EXPECT_EQ(ann.count("default:cobble"), 1);
  EXPECT_THAT(world.entities("__builtin:item"), IsEmpty());
}

}  // namespace
}  // namespace loam
