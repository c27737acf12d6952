/*
 * Checks the periodic actions that change nodes over time: lava cooling, plants growing, grass
 * spreading or dying, and moss. `run_action` calls an action by its label, which leaves chance and
 * waiting out of the outcome. The lava test instead lets the clock run and so also covers the
 * setting that turns cooling off.
 */
#include "games/default/files/default/default.h"
#include "tests/world.h"

namespace loam {
namespace {

constexpr NodePos spot{8, 1, 8};

/// As if the chance had fallen on the position.
void run_action(World& world, std::string_view label, NodePos pos) {
  // Runs the first action with this label once, on the node as it stands now. `FAIL` returns from
  // this function alone, so the calling test goes on to its own checks.
  for (const PeriodicAction& action : world.map().periodic_actions()) {
    if (action.label == label) return action.action(pos, world.node(pos));
  }
  FAIL() << "no action " << label;
}

TEST(Upkeep, LavaCoolsUnlessSwitchedOff) {
  struct Case {
    bool cooling;
    const char *ice, *left;
  };
  for (const auto& [cooling, ice, left] : {Case{true, "default:ice", "default:obsidian"},
                                           {true, "stairs:micropanel_default_ice", "default:obsidian"},
                                           {false, "default:ice", "default:lava_source"}}) {
    World world({.settings = {{"enable_lavacooling", cooling ? "true" : "false"}}});
    world.join("ann");
    world.set(spot, "default:lava_source");
    world.set(spot.below(), ice);
    // The action comes from the world's own clock here, which needs a player nearby no less than
    // time.
    world.wait(4.5);
    EXPECT_EQ(world.node_name(spot), left) << ice;
  }
}

TEST(Upkeep, ColumnsGrowToFourOnTheirOwnGround) {
  struct Case {
    const char *plant, *ground;
    int facing, water_distance;
    double time_of_day;
    int height;
  };
  // The cases that stay at height 1 each differ from a growing one in a single condition: light,
  // facing, ground, or water at 4 nodes instead of 3.
  const Case cases[] = {
      {"cactus", "default:sand", 0, 4, 0.5, 4},    {"cactus", "default:sand", 0, 4, 0.0, 1},
      {"cactus", "default:sand", 4, 4, 0.5, 1},    {"cactus", "default:redsand", 0, 4, 0.5, 1},
      {"sugarcane", "default:dirt", 0, 3, 0.5, 4}, {"sugarcane", "default:dirt", 0, 4, 0.5, 1},
      {"sugarcane", "default:sand", 0, 3, 0.5, 1},
  };
  for (const Case& c : cases) {
    World world;
    world.engine().clock.set_time_of_day(c.time_of_day);
    world.set(spot.below(), c.ground);
    world.set(spot + NodePos{c.water_distance, -1, 0}, "default:water_source");
    world.set(spot, cat("default:", c.plant), c.facing);
    // Three runs take the column from 1 to 4, and the other two show that it stops there.
    for (int run = 0; run < 5; ++run) run_action(world, cat("Grow ", c.plant), spot);
    // The range covers 7 nodes, so a column that grew past 4 would be counted.
    EXPECT_EQ(world.count({spot, spot.above(6)}, cat("default:", c.plant)), c.height)
        << "case " << &c - cases;
  }
}

TEST(Upkeep, GrassSpreadsInTheLightAndDiesUnderCover) {
  struct Case {
    const char *action, *ground, *beside, *above, *becomes;
  };
  constexpr auto dirt = "default:dirt", grassy = "default:dirt_with_grass",
                 dry = "default:dirt_with_dry_grass";
  // The first two cases differ only in the neighbour: dry grass beside the dirt decides the kind,
  // and with plain dirt beside it the plant above does. Footsteps do not spread. Leaves and a node
  // of an unknown type above do not kill the grass, while stone and water do.
  const Case cases[] = {
      {"Grass spread", dirt, dry, "default:grass", dry},
      {"Grass spread", dirt, dirt, "default:grass", grassy},
      {"Grass spread", dirt, dirt, "default:snow", "default:dirt_with_snow"},
      {"Grass spread", dirt, "default:dirt_with_grass_footsteps", "air", dirt},
      {"Grass spread", dirt, grassy, "default:stone", dirt},
      {"Grass covered", grassy, dirt, "default:stone", dirt},
      {"Grass covered", grassy, dirt, "default:water_source", dirt},
      {"Grass covered", grassy, dirt, "default:leaves", grassy},
      {"Grass covered", grassy, dirt, "gone:block", grassy},
  };
  World world;
  world.engine().clock.set_time_of_day(0.5);
  for (const Case& c : cases) {
    world.set(spot.above(), c.above);
    world.set(spot, c.ground);
    world.set(spot + NodePos{1, 0, 0}, c.beside);
    run_action(world, c.action, spot);
    EXPECT_EQ(world.node_name(spot), c.becomes) << "case " << &c - cases;
  }
}

TEST(Upkeep, AStairGrowsMossAndKeepsItsFacing) {
  World world;
  world.set(spot, "stairs:stair_default_cobble", 3);
  run_action(world, "Moss growth", spot);
  EXPECT_EQ(world.node_name(spot), "stairs:stair_default_mossycobble");
  // The facing is not 0, so a swap that lost param2 would show.
  EXPECT_EQ(world.node(spot).param2, 3);
}

}  // namespace
}  // namespace loam
