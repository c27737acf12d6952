/*
 * Lets probes fall, fly and walk against nodes of various shapes and checks where they stop. The
 * fixture joins a player and launches probes with a downward acceleration of 10; a test places its
 * nodes, lets time pass and compares positions, mostly for exact equality. A probe's position is
 * at its foot, so on a plain floor at height 0 it rests at 0.5.
 */
#include "tests/engine/objects/probe.h"

namespace loam {
namespace {

class Collision : public testing::Test {
 protected:
  ObjectRef launch(Vec3 pos, Vec3 velocity = {}) {
    const ObjectRef probe = add_probe(world, pos);
    probe.set_velocity(velocity);
    probe.set_acceleration({0, -10, 0});
    return probe;
  }

  World world{probe_world()};
  // Keeps the land around the origin in use; entities with nobody near are put away.
  TestPlayer ann = world.join("ann");
};

TEST_F(Collision, AFallingObjectComesToRestAndStaysExactlyThere) {
  world.set({3, 1, 0}, "test:slab");
  const ObjectRef on_floor = launch({1, 3.3, 0}), on_slab = launch({3, 3.3, 0});
  world.wait(1);
  for (int step = 0; step < 10; ++step) {
    world.step();
    EXPECT_EQ(on_floor.pos(), (Vec3{1, 0.5, 0}));
    EXPECT_EQ(on_slab.pos(), (Vec3{3, 1, 0}));
    EXPECT_EQ(on_floor.velocity(), Vec3{});
    EXPECT_EQ(on_slab.velocity(), Vec3{});
  }
  world.set({1, 0, 0}, "air");
  world.step();
  EXPECT_LT(on_floor.pos().y, 0.5);
}

TEST_F(Collision, NothingIsFastEnoughToPassAThinPanel) {
  world.set({9, 1, 0}, "test:panel", dir_to_wallmounted({1, 0, 0}));
  const ObjectRef probe = launch({0, 0.5, 0}, {1e300, 0, 0.5});
  world.step();
  // The panel is the last sixteenth of its node, from 9.4375 to 9.5, and the probe reaches 0.25 to
  // each side.
  EXPECT_EQ(probe.pos().x, 9 + 7 / 16.0 - 0.25);
  EXPECT_EQ(probe.velocity(), (Vec3{0, 0, 0.5}));
}

TEST_F(Collision, ShapesTurnHangConnectAndOverhang) {
  struct Case {
    std::string_view node;
    int param2;
    Vec3 offset;
    double height;
  };
  // Height is where the probe comes to rest, and 0.5 means that it missed the shape and reached
  // the floor. The bed, for one, extends into the next node along z, or along x when turned.
  const Case cases[] = {
      {"test:slab", 20, {}, 1.5},          {"test:bed", 0, {0, 0, 1}, 1.25},
      {"test:bed", 1, {1, 0, 0}, 1.25},    {"test:bed", 1, {0, 0, 1}, 0.5},
      {"test:panel", 1, {}, 0.5625},       {"test:panel", 4, {0, 0, 0.4}, 1.5},
      {"test:panel", 5, {0, 0, 0.2}, 0.5}, {"test:wall", 0, {}, 2},
      {"test:wall", 0, {0.45, 0, 0}, 0.5}, {"test:grass", 0, {}, 0.5},
  };
  for (const Case& c : cases) {
    world.set({5, 1, 5}, c.node, c.param2);
    const ObjectRef probe = launch(Vec3{5, 2.2, 5} + c.offset);
    world.wait(0.7);
    EXPECT_EQ(probe.pos().y, c.height) << c.node << " " << c.param2 << " " << c.offset;
  }
  // A lone wall let the probe at 0.45 fall past; with a neighbour it grows an arm there.
  world.set({5, 1, 5}, "test:wall");
  world.set({6, 1, 5}, "test:wall");
  const ObjectRef on_arm = launch({5.45, 2.2, 5});
  world.wait(0.7);
  EXPECT_EQ(on_arm.pos().y, 2);
}

TEST_F(Collision, AWalkerTakesLowStepsAndStopsAtHighOnes) {
  world.set({2, 1, 0}, "test:slab");
  world.set({3, 1, 0}, "test:floor");
  world.set({4, 2, 0}, "test:floor");
  const ObjectRef probe = launch({0, 0.5, 0}, {3, 0, 0});
  world.wait(2);
  // Two rises of half a node are climbed; the full node at x = 4 begins at 3.5 and stops the probe
  // a quarter before.
  EXPECT_EQ(probe.pos(), (Vec3{3.25, 1.5, 0}));
  EXPECT_EQ(probe.velocity(), Vec3{});
}

TEST_F(Collision, LandThatIsNotLoadedIsSolid) {
  const ObjectRef probe = add_probe(world, {0, 3, 0});
  ann.attach_to(probe);
  probe.set_velocity({0, 0, 1000});
  // Steps the objects alone, 50 nodes at a time, so that they outrun the loaded land.
  for (int step = 0; step < 20; ++step) world.engine().objects.step(0.05);
  EXPECT_EQ(probe.velocity(), Vec3{});
  EXPECT_TRUE(world.map().is_loaded(round_to_node(probe.pos())));
  EXPECT_FALSE(world.map().is_loaded(round_to_node(probe.pos() + Vec3{0, 0, 0.5})));
}

TEST_F(Collision, AnObjectInsideANodeIsSetBesideItOrWaitsToBeDugOut) {
  world.fill({{5, 1, 5}, {9, 5, 9}}, "test:floor");
  const ObjectRef sunk = launch({0, 0.3, 0}), in_wall = launch({4.4, 4, 7}), buried = launch({7, 3, 7});
  world.wait(1.5);
  EXPECT_EQ(sunk.pos(), (Vec3{0, 0.5, 0}));
  EXPECT_LT(distance(in_wall.pos(), {4.25, 0.5, 7}), 1e-9);
  EXPECT_EQ(buried.pos(), (Vec3{7, 3, 7}));

  world.set({7, 3, 7}, "air");
  world.wait(0.5);
  EXPECT_EQ(buried.pos(), (Vec3{7, 2.5, 7}));
}

}  // namespace
}  // namespace loam
