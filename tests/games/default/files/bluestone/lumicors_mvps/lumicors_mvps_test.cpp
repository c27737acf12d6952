/*
 * Calls the push of the Mvps module directly, with no piston involved, and checks both its answer
 * and the map afterwards. The cases cover a sticky node that enlarges the moved group, and rows
 * that end at unloaded land or at the map limit.
 */
#include "games/default/files/bluestone/lumicors_mvps/lumicors_mvps.h"

#include "tests/world.h"

namespace loam {
namespace {

constexpr NodePos east{1, 0, 0};

TEST(Mvps, AStickyNodeDragsItsNeighbourWhicheverOfThemIsPushed) {
  World world({.load = [](Game& game) {
    const MvpsSticky sticky{[](NodePos pos, Node) { return std::vector{pos.above()}; }};
    game.builtin.register_node("test:tar", {.extensions = {sticky}});
  }});
  Mvps& mvps = world.module<Mvps>();
  world.set({0, 1, 0}, "test:tar");
  world.set({0, 2, 0}, "default:wood");

  // The tar drags the wood above it, so two nodes have to move. A limit of 1 refuses the push and
  // leaves them in place; a limit of 2 lets it through.
  EXPECT_FALSE(mvps.mvps_push({0, 1, 0}, east, 1));
  EXPECT_TRUE(mvps.mvps_push({0, 1, 0}, east, 2));
  // Starts from the wood this time, now at x = 1. The tar must come along although the wood has no
  // stickiness of its own.
  EXPECT_TRUE(mvps.mvps_push({1, 2, 0}, east, 2));

  EXPECT_EQ(world.node_name({2, 1, 0}), "test:tar");
  EXPECT_EQ(world.node_name({2, 2, 0}), "default:wood");
}

TEST(Mvps, NothingIsPushedIntoLandThatIsNotLoaded) {
  World world;
  NodePos edge{0, 1, 0};
  while (world.map().is_loaded(edge + east)) edge += east;
  world.map().set(edge, "default:wood");

  EXPECT_FALSE(world.module<Mvps>().mvps_push(edge, east, 10));
  EXPECT_EQ(world.map().name_at(edge), "default:wood");
}

TEST(Mvps, NothingIsPushedOffTheMap) {
  struct Case {
    NodePos last, dir;
  };
  for (const auto& [last, dir] : {Case{{map_limit, 1, 0}, {1, 0, 0}}, Case{{0, map_limit, 0}, {0, 1, 0}}}) {
    SCOPED_TRACE(testing::Message() << "a row ending at " << last);
    World world;
    // Three nodes, from last - dir * 2 to last. Both directions are positive, so row.min is the
    // end where the push starts.
    const Box row{last - dir * 2, last};
    world.fill(row, "default:cobble");
    Mvps& mvps = world.module<Mvps>();

    EXPECT_FALSE(mvps.mvps_push(row.min, dir, 10));
    EXPECT_FALSE(mvps.mvps_push(last + dir, dir, 10));
    EXPECT_EQ(world.count(row, "default:cobble"), 3);
  }
}

}  // namespace
}  // namespace loam
