/*
 * Runs the spreading of flowers and mushrooms by hand at one fixed cell, tries to place a
 * waterlily under changing conditions, and searches generated land for wild plants. The spreading
 * actions are taken from the module and called directly, so the tests choose the hour, the ground
 * and the number of runs. Counting within a box around the cell then shows how far a plant has
 * got.
 */
#include "games/default/files/flowers/flowers.h"

#include "tests/world.h"

namespace loam {
namespace {

constexpr NodePos sprout{0, 1, 0};

// Sixty runs give a spread that depends on chance enough tries to reach its limit. The node is
// read anew for each run, as the one before may have changed it.
void spread(World& world, const std::function<void(NodePos, Node)>& action) {
  for (int run = 0; run < 60; ++run) action(sprout, world.node(sprout));
}

TEST(Flowers, SpreadByDayOverTheirOwnGroundUntilCrowded) {
  World world({.load = [](Game& game) {
    // Belongs to the sand group without being default:sand, which lets the table below tell the
    // two apart.
    game.builtin.register_node("test:dune", {.groups = {{"sand", 1}}, .tiles = {"dune.png"}});
  }});
  const auto& action = world.module<Flowers>().flower_spread;
  // Grass lies at x up to 0 and bare dirt from 1 on. The rose stands on grass, so none may turn up
  // on the dirt half.
  world.fill({{-6, 0, -6}, {0, 0, 6}}, "default:dirt_with_grass");
  world.fill({{1, 0, -6}, {6, 0, 6}}, "default:dirt");
  world.set(sprout, "flowers:rose");

  world.engine().clock.set_time_of_day(0);
  spread(world, action);
  EXPECT_EQ(world.count(Box::around(sprout, 6), "flowers:rose"), 1);

  world.engine().clock.set_time_of_day(0.5);
  spread(world, action);
  // Spreading stops once the area is crowded, but not at one exact number, so a small range is
  // accepted.
  EXPECT_THAT(world.count(Box::around(sprout, 6), "flowers:rose"), testing::AnyOf(8, 9, 10));
  EXPECT_EQ(world.count({{1, 1, -6}, {6, 1, 6}}, "flowers:rose"), 0);

  // On default:sand the rose lives; on a slab of it, or on another node of the sand group, a
  // single run turns it into a dry shrub.
  for (const auto& [ground, left] : {std::pair{"default:sand", "flowers:rose"},
                                     {"stairs:slab_default_sand", "default:dry_shrub"},
                                     {"test:dune", "default:dry_shrub"}}) {
    world.set(sprout, "flowers:rose");
    world.set(sprout.below(), ground);
    action(sprout, world.node(sprout));
    EXPECT_EQ(world.node_name(sprout), left);
  }
}

TEST(Mushrooms, SpreadInTheDarkAndWitherInFullSun) {
  World world;
  const auto& action = world.module<Flowers>().mushroom_spread;
  // A chamber five by five and one cell high, closed in by dirt so that no daylight enters. Nine
  // of its 25 cells fill up, as many as the sprout and its eight neighbours.
  world.fill(Box::around(sprout, 3), "default:dirt");
  world.fill(Box::around(sprout, {2, 0, 2}), "air");
  world.set(sprout, "flowers:mushroom_red");
  spread(world, action);
  EXPECT_EQ(world.count(Box::around(sprout, 3), "flowers:mushroom_red"), 9);

  // Opens a shaft through the roof to the sky. Midnight comes first in the table because noon
  // removes the mushroom.
  world.fill({sprout.above(), sprout.above(3)}, "air");
  for (const auto& [time_of_day, left] : {std::pair{0.0, "flowers:mushroom_red"}, {0.5, "air"}}) {
    world.engine().clock.set_time_of_day(time_of_day);
    action(sprout, world.node(sprout));
    EXPECT_EQ(world.node_name(sprout), left);
  }
}

TEST(Waterlily, IsPlacedOnlyOnFreeUnprotectedStillWater) {
  World world;
  auto ann = world.join("ann");
  const NodePos lily{2, 1, 0};
  // This fails over dry ground but leaves the lily in hand for the right-clicks that follow.
  ann.place("flowers:waterlily", lily);
  EXPECT_EQ(world.node_name(lily), "air");

  world.set(lily.below(), "default:river_water_source");
  world.set(lily, "default:chest");
  ann.rightclick(lily.below());
  EXPECT_EQ(world.node_name(lily), "default:chest");
  world.set(lily, "air");

  // The hook captures this flag by reference, so clearing it later lifts the protection without
  // installing another hook.
  bool guarded = true;
  world.engine().protection.is_protected = [&](NodePos, std::string_view) { return guarded; };
  ann.rightclick(lily.below());
  EXPECT_THAT(ann.chat(), Contains("Node is protected"));
  EXPECT_EQ(ann.count("flowers:waterlily"), 1);

  guarded = false;
  ann.rightclick(lily.below());
  EXPECT_EQ(world.node_name(lily), "flowers:waterlily");
  EXPECT_EQ(ann.count("flowers:waterlily"), 0);
}

TEST(Flowers, GrowWildUnderBothGenerators) {
  for (const char* generator : {"v7", "v6"}) {
    World world({.generator = generator});
    // An area of 560 by 560 cells, 48 high, gives scarce plants and the bonus chest room to turn
    // up; a smaller one could miss them.
    const Box land{{-272, 0, -272}, {287, 47, 287}};
    for (const char* plant :
         {"flowers:oxeye_daisy", "flowers:mushroom_brown", "flowers:waterlily", "bonusbox:chest"}) {
      EXPECT_GT(world.count(land, plant), 0) << plant << " in " << generator;
    }
    for (const NodePos lily : world.map().find_in(land, "flowers:waterlily")) {
      ASSERT_THAT(world.node_name(lily.below()), HasSubstr("water_source")) << lily;
    }
  }
}

}  // namespace
}  // namespace loam
