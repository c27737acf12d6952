/*
 * Checks how a node's groups and a tool's capabilities turn into digging time, wear and punch
 * damage. The functions are called directly on hand-made groups, and the wear test also wears out
 * a real stack.
 */
#include "engine/items/tool.h"

#include "tests/world.h"

namespace loam {
namespace {

TEST(Tool, DigsByRatingAndSpareLevels) {
  const ToolCapabilities pick{
      .groupcaps = {{"cracky", {std::nullopt, 6, 3}, 10, 3}, {"crumbly", {1.5}, 0, 1}}};
  // A time is looked up by the node's rating, counted from 1, and divided by the tool's spare
  // levels: cracky 2 takes 6 / (3 - 0) = 2, and at level 2 it takes 6 / 1 = 6. With no spare level
  // it stays undivided. When two groups fit, the faster wins, 1.5 over 2.
  const std::pair<Groups, std::optional<double>> cases[] = {
      {{{"cracky", 2}}, 2},
      {{{"cracky", 2}, {"level", 2}}, 6},
      {{{"cracky", 3}, {"level", 3}}, 3},
      {{{"cracky", 2}, {"crumbly", 1}}, 1.5},
      {{{"dig_immediate", 2}}, 0.5},
      {{{"dig_immediate", 3}, {"cracky", 2}}, 0},
      {{{"cracky", 2}, {"level", 4}}, std::nullopt},
      {{{"cracky", 1}}, std::nullopt},
      {{{"cracky", 4}}, std::nullopt},
  };
  for (const auto& [groups, time] : cases) {
    const auto params = dig_params(groups, pick);
    EXPECT_EQ(params ? std::optional(params->time) : std::nullopt, time);
  }
  // Zero uses stand for a tool that does not wear.
  EXPECT_EQ(dig_params({{"crumbly", 1}}, pick)->wear, 0);
  EXPECT_EQ(dig_params({{"dig_immediate", 2}, {"cracky", 2}}, pick)->wear, 0);
}

TEST(Tool, LastsItsUses) {
  ItemTypes types;
  types.add({.name = "pick", .kind = ItemKind::tool});
  for (const int uses : {1, 3, 20, 64}) {
    const int wear = dig_params({{"cracky", 1}}, {.groupcaps = {{"cracky", {1}, uses, 0}}})->wear;
    int digs = 0;
    // Ends when the wear has emptied the stack, so the wear must be above zero. As it is a whole
    // number, one extra dig is allowed.
    for (ItemStack pick = types.stack("pick"); !pick.empty(); pick.add_wear(wear)) ++digs;
    EXPECT_GE(digs, uses);
    EXPECT_LE(digs, uses + 1);
  }
}

TEST(Tool, AHastyPunchAndArmorBothLessenTheDamage) {
  const ToolCapabilities sword{.full_punch_interval = 1, .damage_groups = {{"fleshy", 8}}};
  EXPECT_EQ(punch_damage({{"fleshy", 100}}, sword, 9), 8);
  // Half the armor rating and half the punch interval give 8 * 0.5 * 0.5 = 2.
  EXPECT_EQ(punch_damage({{"fleshy", 50}}, sword, 0.5), 2);
  EXPECT_EQ(punch_damage({{"stony", 100}}, sword, 9), 0);
  EXPECT_EQ(punch_damage({{"fleshy", 100}, {"immortal", 1}}, sword, 9), 0);
}

}  // namespace
}  // namespace loam
