/*
 * Asks find_path for ways through a small world and checks their nodes, both ends included, or
 * just their number.
 */
#include "engine/objects/path_search.h"

#include "tests/engine/objects/probe.h"

namespace loam {
namespace {

TEST(PathSearch, GoesOverOrAroundAsItsLimitsAllow) {
  World world(probe_world());
  world.fill({{2, 1, -3}, {2, 2, 3}}, "test:floor");
  const NodePos from{0, 1, 0}, to{4, 1, 0};
  const auto length = [&](const PathLimits& limits) {
    const auto way = find_path(world.map(), from, to, limits);
    return way ? way->size() : 0;
  };

  EXPECT_THAT(*find_path(world.map(), from, to, {.max_jump = 2}),
              ElementsAre(from, NodePos{1, 1, 0}, NodePos{2, 3, 0}, NodePos{3, 1, 0}, to));
  // Over the wall takes 5 nodes. Around it takes 13: 4 steps along x, 4 out to z = 4 or -4 and 4
  // back, plus the start. A drop limit of 1 rules out the way over, since it comes down 2, and a
  // search distance of 3 ends short of the way around.
  EXPECT_EQ(length({.max_jump = 1}), 13);
  EXPECT_EQ(length({.max_jump = 2, .max_drop = 1}), 13);
  EXPECT_EQ(length({.search_distance = 3}), 0);

  world.set({1, 2, 0}, "test:floor");
  EXPECT_GT(length({.max_jump = 2}), 5) << "no jump through a ceiling";
}

TEST(PathSearch, FindsOneWhoJumpsOrStandsOnASlabButNotOneOverTheVoid) {
  World world(probe_world());
  world.set({3, 1, 0}, "test:slab");
  // An end inside the slab is moved up onto it, and one in the air down to the floor.
  EXPECT_EQ(find_path(world.map(), {0, 1, 0}, {3, 1, 0}, {})->back(), (NodePos{3, 2, 0}));
  EXPECT_EQ(find_path(world.map(), {0, 1, 0}, {2, 2, 0}, {})->back(), (NodePos{2, 1, 0}));
  EXPECT_FALSE(find_path(world.map(), {0, 1, 0}, {17, 1, 0}, {}));
}

}  // namespace
}  // namespace loam
