/*
 * Checks the conversions between directions and the facing stored in param2. They have to agree in
 * both directions, ignore the colour kept in the higher bits, and break ties in a fixed way.
 */
#include "engine/items/facing.h"

#include "tests/world.h"

namespace loam {
namespace {

TEST(Facing, EveryFacingHasItsDirection) {
  // Four facings share a direction, which differ only in the turn about it, so the 24 values from
  // 0 to 23 fall into six rows.
  const std::pair<NodePos, std::array<int, 4>> facings[] = {
      {{0, 0, 1}, {0, 12, 16, 20}}, {{1, 0, 0}, {1, 5, 9, 23}},    {{0, 0, -1}, {2, 14, 18, 22}},
      {{-1, 0, 0}, {3, 7, 11, 21}}, {{0, -1, 0}, {4, 10, 13, 19}}, {{0, 1, 0}, {6, 8, 15, 17}}};
  for (const auto& [dir, values] : facings) {
    // Adding 32 sets a colour bit above the facing and must change nothing. For wallmounted nodes
    // the colour begins at 8.
    for (const int facing : values) EXPECT_EQ(facedir_to_dir(facing + 32), dir) << facing;
    EXPECT_EQ(facedir_to_dir(dir_to_facedir(dir.centre(), true)), dir);
    EXPECT_EQ(wallmounted_to_dir(dir_to_wallmounted(dir.centre()) + 8), dir);
  }
  EXPECT_FALSE(facedir_to_dir(24));
  EXPECT_FALSE(wallmounted_to_dir(6));
}

TEST(Facing, TiesGoToTheLevelAndThenToZ) {
  // With x and z equal, z wins and gives 0. With x and y equal, the level direction wins and gives
  // 1.
  EXPECT_EQ(dir_to_facedir({1, 0, 1}), 0);
  EXPECT_EQ(dir_to_facedir({1, 1, 0}, true), 1);
  // Down clearly outweighs z here. Facing 4 is one of the four that point down, and the weaker z
  // part settles which one.
  EXPECT_EQ(dir_to_facedir({0, -5, 1}, true), 4);
  EXPECT_EQ(dir_to_facedir({-1, 5, 0}, true), 15);
  // Without the flag the height is ignored, so only -x counts and gives 3, where the line above
  // gives 15, a facing that points up.
  EXPECT_EQ(dir_to_facedir({-1, 5, 0}), 3);
  EXPECT_EQ(dir_to_wallmounted({}), 4);
}

TEST(Facing, StrippingLeavesTheColour) {
  // 77 is 2 * 32 + 13, which leaves 64. With wallmounted it is 9 * 8 + 5, which leaves 72. A plain
  // colour uses the whole number, and facedir has no colour to return.
  EXPECT_EQ(strip_param2_color(77, ParamType2::colorfacedir), 64);
  EXPECT_EQ(strip_param2_color(77, ParamType2::colorwallmounted), 72);
  EXPECT_EQ(strip_param2_color(77, ParamType2::color), 77);
  EXPECT_FALSE(strip_param2_color(77, ParamType2::facedir));
}

}  // namespace
}  // namespace loam
