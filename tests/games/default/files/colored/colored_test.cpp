/*
 * Checks that one dye recolours glass, clay, wool and panes through crafting, and what these
 * blocks drop when broken. Recipes run through a joined player's crafting grid, while drops are
 * asked of the builtin directly without digging.
 */
#include "tests/world.h"

namespace loam {
namespace {

TEST(Colours, OneDyeColoursGlassClayWoolAndPanes) {
  World world;
  auto ann = world.join("ann");

  EXPECT_EQ(ann.craft({{"default:glass_lime", "dye:red"}}).to_string(), "default:glass_red");
  EXPECT_EQ(ann.craft({{"wool:blue"}, {"dye:red"}}).to_string(), "wool:red");
  // Eight blocks around a single dye give eight back, whatever variant of pane goes in.
  EXPECT_EQ(ann.craft(ring_of("default:hardened_clay", "dye:dark_green")).to_string(),
            "hardened_clay:dark_green 8");
  EXPECT_EQ(ann.craft(ring_of("xpanes:pane_glass_lime_3", "dye:red")).to_string(), "xpanes:pane_red_flat 8");
  // Iron bars share the panes' name prefix but take no dye.
  EXPECT_TRUE(ann.craft(ring_of("xpanes:bar_flat", "dye:red")).empty());
}

TEST(Colours, GlassBreaksToNothingWhileClayAndWoolDropThemselves) {
  World world;
  const auto drops = [&](std::string_view name) {
    return world.builtin().get_node_drops(world.engine().types.node(name));
  };
  EXPECT_THAT(drops("default:glass_red"), IsEmpty());
  EXPECT_THAT(drops("hardened_clay:red"), ElementsAre(world.stack("hardened_clay:red")));
  EXPECT_THAT(drops("wool:red"), ElementsAre(world.stack("wool:red")));

  // The name with silver is an alias, so the node that lands in the map is the grey one.
  world.set({0, 1, 0}, "hardened_clay:silver");
  EXPECT_EQ(world.node_name({0, 1, 0}), "hardened_clay:grey");
}

}  // namespace
}  // namespace loam
