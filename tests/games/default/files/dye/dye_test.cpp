/*
 * Crafts dyes from coal, lapis and bone and mixes two of them, comparing each result as an item
 * string of name and count.
 */
#include "tests/world.h"

namespace loam {
namespace {

TEST(Dye, ComesFromCoalAndLapisAndMixesInEitherOrder) {
  World world;
  auto ann = world.join("ann");

  EXPECT_EQ(ann.craft({{"default:charcoal_lump"}}).to_string(), "dye:black 4");
  EXPECT_EQ(ann.craft({{"default:lapisblock"}}).to_string(), "dye:blue 9");
  // Nine blue dyes give back the block that yielded nine, so nothing is gained or lost by going
  // round.
  const std::vector<std::string> blues(3, "dye:blue");
  EXPECT_EQ(ann.craft({blues, blues, blues}).to_string(), "default:lapisblock");
  EXPECT_EQ(ann.craft({{"default:bone"}}).to_string(), "dye:white 3");
  EXPECT_EQ(ann.craft({{"dye:blue", "dye:red"}}).to_string(), "dye:violet 2");
  EXPECT_EQ(ann.craft({{"dye:red"}, {"dye:blue"}}).to_string(), "dye:violet 2");
}

}  // namespace
}  // namespace loam
