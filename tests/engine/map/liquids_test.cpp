/*
 * Checks how liquids spread, fall, dry up, renew themselves and flood other nodes. Each test
 * places liquid, lets map time pass with wait, and looks at the names and levels that result. Flow
 * advances in steps, so the waits have to be long enough for it to settle, except where a test
 * compares speeds or interrupts it.
 */
#include "tests/engine/map/bare_map.h"
#include "tests/world.h"

namespace loam {
namespace {

// Reaches 12 nodes out, beyond the longest range of 8, so nothing runs over the edge.
constexpr Box ground = Box::around({0, 0, 0}, {12, 0, 12});
constexpr Box everything = Box::around({}, 16);

TEST(Liquids, SpreadAsFarAsTheirRangeAndDryUpWithoutASource) {
  for (const auto& [name, range] : {std::pair<std::string, int>{"water", 8}, {"river", 2}}) {
    BareMap map;
    map.fill(ground, "stone");
    map.set({0, 1, 0}, name);
    map.wait(4);
    // The nodes within range steps of the source, without the source itself: 2 * 2 * 3 = 12 for
    // the river and 2 * 8 * 9 = 144 for water.
    EXPECT_THAT(map->find_in(everything, name + "_flowing"), SizeIs(2 * range * (range + 1)));
    EXPECT_EQ(map->get({1, 1, 0}).param2, 7);
    // Levels fall from 7 beside the source, so water is at 0 in its eighth and last node.
    EXPECT_EQ(map->level({0, 1, -range}), 8 - range);

    map->remove({0, 1, 0});
    map.wait(6);
    EXPECT_THAT(map->find_in(everything, name + "_flowing"), IsEmpty());
  }
}

TEST(Liquids, FallWithoutSpreadingUntilTheyLand) {
  BareMap map;
  map.fill(ground, "stone");
  map.set({0, 5, 0}, "water");
  map.wait(4);
  // The source spills to x = 1 and falls there at full level. It spreads once it lands, with 7, 6
  // and 5 at x = 1, 2 and 3.
  EXPECT_EQ(map->level({1, 3, 0}), 7);
  EXPECT_EQ(map->name_at({2, 3, 0}), "air");
  EXPECT_EQ(map->level({3, 1, 0}), 5);

  // Puts a floor under the falling water, which now has to spread from y = 4.
  map.set({1, 3, 0}, "stone");
  map.wait(1);
  EXPECT_EQ(map->name_at({2, 4, 0}), "water_flowing");
}

TEST(Liquids, OnlyRenewableOnesFormNewSourcesAndThickOnesAreSlow) {
  BareMap map;
  map.fill(ground, "stone");
  // Leaves a one-node gap between two sources of each liquid. Water fills it with a new source,
  // lava just flows in.
  for (const int x : {-1, 1}) {
    map.set({x, 1, -10}, "water");
    map.set({x, 1, 10}, "lava");
  }
  map.wait(2);
  EXPECT_EQ(map->name_at({0, 1, -10}), "water");
  EXPECT_EQ(map->name_at({0, 1, 10}), "lava_flowing");
  EXPECT_EQ(map->name_at({4, 1, -10}), "water_flowing");
  // In the same two seconds the lava has not come three nodes past its source, as the water has.
  EXPECT_EQ(map->name_at({4, 1, 10}), "air");
}

TEST(Liquids, WashAwayWhatIsFloodableUnlessItsHandlerRefuses) {
  BareMap map;
  int asked = 0;
  map.add_node("flower", {.floodable = true, .on_flood = [&](NodePos pos, Node, Node) {
                            ++asked;
                            // Returning true refuses the flood, so the flower at x = -1 stays.
                            return pos.x < 0;
                          }});
  map.fill(ground, "stone");
  map.set({-1, 1, 0}, "flower");
  map.set({1, 1, 0}, "flower");
  map.set({0, 1, 0}, "water");
  map.wait(5);
  EXPECT_EQ(map->name_at({-1, 1, 0}), "flower");
  EXPECT_EQ(map->name_at({1, 1, 0}), "water_flowing");

  // Once the water has settled, the refused node must not be asked about again and again.
  asked = 0;
  map.wait(5);
  EXPECT_EQ(asked, 0);
}

TEST(Liquids, GoOnAfterARestartAndIntoNewLand) {
  BareMap map;
  map.set({0, -28, 0}, "water");
  // Six steps, too few for the fall to finish, so the rest of the flow has to survive the restart.
  map.wait(0.3);
  map.restart();
  map->get_loading({0, -28, 0});
  map.wait(3);
  // The chunk ends at y = -32, and the water waits there until the land below exists.
  EXPECT_EQ(map->name_at({0, -32, 0}), "water_flowing");

  map->emerge_now(Box::around({0, -40, 0}, 0));
  map.wait(3);
  EXPECT_EQ(map->name_at({0, -40, 0}), "water_flowing");
}

TEST(Liquids, AGeneratedSeaRestsUntilItIsDisturbed) {
  BareMap map;
  map.terrain = [&](Chunk& chunk) {
    chunk.uniform.reset();
    chunk.nodes = VoxelArea(chunk.report.box, map.types.node("water"));
    // Positions are those of the world, so this terrain suits the chunk that holds the origin. The
    // hole stays open, as generating land does not set its liquids flowing.
    chunk.nodes[{0, 0, 0}] = {};
  };
  map.set({5, 5, 5}, "air");
  map.wait(1);
  EXPECT_EQ(map->name_at({0, 0, 0}), "air");
  EXPECT_EQ(map->name_at({5, 5, 5}), "water");
}

}  // namespace
}  // namespace loam
