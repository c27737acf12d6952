/*
 * Checks the actions that run on nodes at intervals and on loading a block. Actions belong to a
 * Map and not to its database, so the tests add them again after each restart, while the record of
 * what has run or been missed has to survive in storage. Counts of chance hits are compared with
 * their expected value.
 */
#include "tests/engine/map/bare_map.h"
#include "tests/world.h"

namespace loam {
namespace {

constexpr Box first_block = Box::of({0, 0, 0});

TEST(PeriodicActions, HitOneNodeInChanceEachInterval) {
  for (const int chance : {1, 3, 100}) {
    BareMap map;
    int runs = 0;
    map->add_periodic_action(
        {.nodenames = {"group:rock"}, .interval = 0.7, .chance = chance, .action = [&](NodePos, Node) {
           ++runs;
         }});
    map.stand_at({});
    map.fill(first_block, "stone");
    map.fill(first_block.moved({16, 0, 0}), "stone");  // Loaded, but not active.
    map.wait(0.7 * 30);
    // 30 intervals of 4096 nodes: 122,880 runs at chance 1, where the count must be exact. At
    // chance 100 about 1229 are expected, and three standard deviations allow some 105 either way.
    const double expected = 30.0 * block_volume / chance;
    EXPECT_NEAR(runs, expected, chance == 1 ? 0 : 3 * std::sqrt(expected)) << chance;
  }
}

TEST(PeriodicActions, NeedTheirNeighbourEvenAcrossABorderAndRunAsTheirModule) {
  BareMap map;
  map.stand_at({});
  map.fill({{13, 0, 0}, {15, 0, 0}}, "stone");
  // Touches (15,0,0) diagonally and lies in another block. The stones at 13 and 14 are too far
  // from it.
  map.set({16, -1, -1}, "glass");
  std::vector<std::string> runs;
  map->add_periodic_action(
      {.nodenames = {"stone"},
       .neighbors = {"glass"},
       .interval = 1,
       .chance = 1,
       .action = [&](NodePos pos, Node) { runs.push_back(cat(map.log.running_module(), pos)); },
       .mod_origin = "moss"});
  map.wait(1);
  EXPECT_THAT(runs, ElementsAre("moss(15,0,0)"));
}

TEST(PeriodicActions, MakeUpOnlyForTheTimeThatABlockWasNotActive) {
  BareMap map;
  int caught_up = 0, not_caught_up = 0;
  const auto add_actions = [&] {
    map->add_periodic_action(
        {.nodenames = {"stone"}, .chance = 100, .action = [&](NodePos, Node) { ++caught_up; }});
    map->add_periodic_action(
        {.nodenames = {"stone"}, .catch_up = false, .action = [&](NodePos, Node) { ++not_caught_up; }});
  };
  map.fill(first_block, "stone");
  map.stand_at({});
  // The block is active all this time. Actions added later must not count it as missed.
  map.wait(100);
  map.restart();
  add_actions();
  map.stand_at({});
  EXPECT_EQ(caught_up, 0);

  // Moves the viewpoint away, so the first block is inactive for the next 105 seconds.
  map.stand_at({2, 0, 0});
  map.wait(105);
  map.restart();
  add_actions();
  map.stand_at({});
  // Ten intervals were missed, and a node runs at most once for them: 4096 * (1 - 0.99^10) is
  // about 392.
  EXPECT_NEAR(caught_up, block_volume * (1 - std::pow(0.99, 10)), 60);
  EXPECT_EQ(not_caught_up, 0);
}

TEST(LoadActions, RunOnceInOlderBlocksOrAtEveryLoad) {
  BareMap map;
  std::vector<NodePos> once;
  int always = 0;
  const auto restart_with_actions = [&] {
    map.restart();
    // The flag after the node names tells whether to run at every load.
    map->add_load_action({"once", {"stone"}, false, [&](NodePos pos, Node) { once.push_back(pos); }});
    map->add_load_action({"always", {"stone"}, true, [&](NodePos, Node) { ++always; }});
  };
  map.set({47, 0, 0}, "stone");
  restart_with_actions();
  // This chunk is made after the action was added, so its block is not an older one and "once"
  // passes it by.
  map.set({48, 0, 0}, "stone");
  for (int run = 0; run < 2; ++run) {
    restart_with_actions();
    map.stand_at({3, 0, 0}, 1);
  }
  EXPECT_THAT(once, ElementsAre(NodePos{47, 0, 0}));
  // Two stones, loaded in each of two runs.
  EXPECT_EQ(always, 4);
}

}  // namespace
}  // namespace loam
