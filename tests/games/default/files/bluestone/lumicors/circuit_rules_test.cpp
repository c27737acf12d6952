/*
 * Checks that rule sets turn with a node's param2, over six wall directions and 24 facings.
 */
#include "games/default/files/bluestone/lumicors/circuit_rules.h"

#include "tests/world.h"

namespace loam {
namespace {

TEST(CircuitRules, PresetsTurnWithTheNode) {
  const NodePos walls[] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  for (std::uint8_t wall = 0; wall < 6; ++wall) {
    EXPECT_EQ(*rule_presets::wallmounted_get({.param2 = wall}).begin(), walls[wall]);
  }
  // The last rule reaches two nodes along the facing, as (0,0,-2) does for param2 2.
  for (std::uint8_t facing = 0; facing < 24; ++facing) {
    const CircuitRules rules = rule_presets::buttonlike_get({.param2 = facing});
    EXPECT_EQ(rules.flattenrules().back(), *facedir_to_dir(facing) * 2);
  }
  EXPECT_EQ(rule_presets::buttonlike_get({.param2 = 2}),
            (CircuitRules{{0, 0, -1}, {0, 1, -1}, {0, -1, -1}, {1, -1, -1}, {-1, -1, -1}, {0, 0, -2}}));
  // 27 lies past the last facing, 23, and yields no rules.
  EXPECT_THAT(rule_presets::buttonlike_get({.param2 = 27}).flattenrules(), IsEmpty());
}

}  // namespace
}  // namespace loam
