/*
 * Checks how a cart finds its way over rails, from the choice at one node up to a move of several
 * nodes. A table of small layouts goes straight to get_rail_direction, pathfinder is then asked to
 * correct positions on and off a bent track, and is_rail is asked about land that a restart has
 * unloaded. Each test builds its own World and reaches the rules through the Carts module.
 */
#include "games/default/files/carts/carts.h"
#include "tests/world.h"

namespace loam {
namespace {

constexpr NodePos ahead{0, 0, 1}, back{0, 0, -1}, left{-1, 0, 0}, right{1, 0, 0}, nowhere{};

TEST(Track, TheNextDirectionFollowsKeysThenStraightThenLeftThenRightThenBack) {
  struct Case {
    std::vector<NodePos> rails;
    // Empty means that nobody steers, which differs from a driver who holds no key: the rule about
    // the last turn depends on it.
    std::optional<Controls> keys;
    KeyTurn last_turn;
    // An expected value of nowhere, the zero vector, means that no rail can be followed and the
    // cart has to stop.
    NodePos dir, expected;
  };
  const Controls hold_left{.left = true}, hold_right{.right = true};
  const Case cases[] = {
      {{ahead, left, right}, {}, KeyTurn::none, ahead, ahead},
      {{ahead, left, right}, hold_left, KeyTurn::none, ahead, left},
      {{ahead, left, right}, hold_right, KeyTurn::left, ahead, right},
      {{ahead, right}, hold_left, KeyTurn::none, ahead, ahead},
      {{left, right, back}, {}, KeyTurn::none, ahead, left},
      {{left, back}, hold_left, KeyTurn::left, ahead, nowhere},
      // The side that a key has just taken stays closed to a driver only.
      {{left}, hold_right, KeyTurn::left, ahead, nowhere},
      {{left}, {}, KeyTurn::left, ahead, left},
      {{left.above(), right.below()}, {}, KeyTurn::none, ahead, right.below()},
      {{ahead.above(), ahead.below()}, {}, KeyTurn::none, ahead, ahead.above()},
      {{ahead, left}, hold_left, KeyTurn::none, ahead.above(), ahead},
      {{back}, {}, KeyTurn::none, ahead, back},
      {{back}, {}, KeyTurn::unknown, ahead, nowhere},
  };
  World world;
  const NodePos here{0, 5, 0};
  for (const Case& c : cases) {
    // The cases share one world, so rails of the case before must go first. A box of radius 1
    // reaches all offsets in the table, the sloping ones included.
    world.fill(Box::around(here, 1), "air");
    for (NodePos offset : c.rails) world.set(here + offset, "carts:rail");
    EXPECT_EQ(world.module<Carts>().get_rail_direction(here, c.dir, c.keys, c.last_turn, 1).dir, c.expected)
        << "case " << &c - cases;
  }
}

TEST(Track, ThePathCheckPutsACartThatOvershotBackOnTheRails) {
  World world;
  world.fill({{0, 1, 0}, {0, 1, 1}}, "carts:rail");
  world.fill({{1, 1, 1}, {5, 1, 1}}, "carts:rail");
  const auto check = [&](NodePos pos, double distance) {
    return world.module<Carts>().pathfinder(pos, {{0, 1, 0}, ahead}, distance, {}, KeyTurn::none, 1);
  };
  EXPECT_FALSE(check({0, 1, 1}, 0.2));
  // The walk starts at (0,1,0) and goes ahead to (0,1,1), where the track bends right, so two
  // steps on lies (1,1,1).
  EXPECT_EQ(check({0, 1, 2}, 1.5)->pos, (NodePos{1, 1, 1}));
  // Although the distance is 10 and the track runs on to x = 5, the cart is put just three rails
  // from the start.
  EXPECT_EQ(check({0, 1, 10}, 10)->pos, (NodePos{2, 1, 1}));
}

TEST(Track, ARailCountsWhereTheLandIsNotLoaded) {
  World world;
  world.set({900, 1, 0}, "carts:rail");
  world.restart();
  // Without this the test could pass by reading loaded land and prove nothing.
  ASSERT_FALSE(world.map().is_loaded({900, 1, 0}));
  EXPECT_TRUE(world.module<Carts>().is_rail({900, 1, 0}, 1));
  EXPECT_FALSE(world.module<Carts>().is_rail({900, 1, 0}, 2));
}

}  // namespace
}  // namespace loam
