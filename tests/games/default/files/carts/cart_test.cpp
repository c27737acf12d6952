/*
 * Runs carts on rails and checks their speed, position and riders. Most tests share a fixture with
 * a straight line at x = 1 and a cart at z = 0: push() punches the cart and runs one step so that
 * the speed is taken up, and pull_lever_at() switches a rail through the circuit. The last test
 * builds its own closed track and steps the objects directly, to watch the cart at each step of a
 * long ride.
 */
#include "games/default/files/carts/carts.h"
#include "tests/games/default/files/bluestone/circuit_world.h"

namespace loam {
namespace {

/// Ann stands beside the start of a straight line along +z, and looks along it.
class Railway : public testing::Test {
 protected:
  Railway() {
    world.fill({{1, 1, -2}, {1, 1, 15}}, "carts:rail");
    cart = add_cart({1, 1, 0});
  }

  ObjectRef add_cart(NodePos pos, std::string_view saved = {}) {
    return world.engine().objects.add_entity(pos.centre(), cart_name, saved);
  }
  void push(double seconds_rested = 1) {
    // The rest time is measured against a full punch interval of one second, so 0.5 makes a punch
    // of half strength.
    cart.punch({ann, seconds_rested, ToolCapabilities{.full_punch_interval = 1}});
    world.step();
  }
  /// Pulls a lever beside the rail. The signal has reached the rail by the time this returns.
  void pull_lever_at(NodePos rail) {
    const NodePos lever = rail - NodePos{1, 0, 0};
    // Builds the lever on the first call only. A second call for the same rail flips the same
    // lever back.
    if (world.node_name(lever) == "air") world.build(lever, circuit_parts::lever, circuit_parts::facing_east);
    ann.click(lever);
    world.settle();
  }
  bool is_free(Player player) const {
    // A ride leaves three marks on a player: the parent, the attached flag and the lowered eyes.
    // All of them must be gone.
    return !player.parent() && !world.module<PlayerApi>().player_attached[player.name()] &&
           player.eye_offset() == EyeOffset{};
  }

  CircuitWorld world{{.multiplayer = true, .settings = {{"lumicor.delaytime", "0"}}}};
  TestPlayer ann = world.join("ann");
  ObjectRef cart;
};

TEST_F(Railway, ACartGoesOntoRailsOnlyAndComesBackWithASneakingPunch) {
  ann.hold(cart_name);
  ann.rightclick(NodePos{-1, 0, 0});
  EXPECT_EQ(ann.count(cart_name), 1);
  // The click goes to the ground under the rail, and the cart lands on the rail above it, at y =
  // 1.
  ann.rightclick(NodePos{1, 0, 2});
  EXPECT_EQ(ann.count(cart_name), 0);
  ASSERT_THAT(world.entities(cart_name), SizeIs(2));
  EXPECT_EQ(world.entities(cart_name)[1].pos(), (Vec3{1, 1, 2}));

  ann.keys({.sneak = true});
  ann.click(cart);
  EXPECT_FALSE(cart);
  EXPECT_EQ(ann.count(cart_name), 1);
}

TEST_F(Railway, APushedCartRumblesRollsOutAndStays) {
  push(0.5);
  EXPECT_EQ(cart.velocity(), (Vec3{0, 0, 1.5}));
  world.wait(6);
  EXPECT_EQ(cart.velocity(), Vec3{});
  // The way to a stop is v * v / (2 * a). With a speed of 1.5 and a friction of 0.4 that is 2.25 /
  // 0.8, or about 2.81 nodes.
  EXPECT_NEAR(cart.pos().z, 1.5 * 1.5 / 0.8, 0.05);

  EXPECT_THAT(world.seen.sound_names(), Contains("carts_cart_moving"));
  // A rumble that was started must also have been stopped, or it would go on beside a resting
  // cart.
  for (const auto& played : world.seen.sounds)
    EXPECT_TRUE(played.name != "carts_cart_moving" || played.stopped);
}

TEST_F(Railway, ACartThatFailsAClimbRollsBack) {
  // Turns the track from z = 1 to 6 into a slope that rises one node per node.
  for (int z = 1; z <= 6; ++z) {
    world.set({1, 1, z}, "air");
    world.set({1, 1 + z, z}, "carts:rail");
  }
  ann.rightclick(cart);
  push();
  world.wait(0.5);
  EXPECT_DOUBLE_EQ(cart.acceleration().y, -2.5);
  EXPECT_EQ(ann.attachment()->rotation.x, -30);
  ASSERT_TRUE(world.wait_until([&] { return cart.velocity().z < -0.5; }, 3));
  // Friction works against the motion, so it adds to the pull of the slope on the way up and takes
  // from it on the way down. A pull of 2.1 fits both figures: -2.1 - 0.4 = -2.5 and -2.1 + 0.4 =
  // -1.7.
  EXPECT_DOUBLE_EQ(cart.acceleration().z, -1.7);
}

TEST_F(Railway, TheDriverTakesABranchAndBrakes) {
  world.fill({{2, 1, 3}, {15, 1, 3}}, "carts:rail");
  ann.rightclick(cart);
  // Held before the push, so that the choice is known when the cart reaches the branch at z = 3.
  ann.keys({.right = true});
  push();
  world.wait(1.5);
  // Exactly 3: the cart must run along the middle of the branch, with no offset left from the
  // turn.
  EXPECT_EQ(cart.pos().z, 3);
  EXPECT_GT(cart.velocity().x, 2);

  ann.keys({.down = true});
  world.wait(2);
  EXPECT_EQ(cart.velocity(), Vec3{});
  EXPECT_EQ(ann.pos(), cart.pos());
}

TEST_F(Railway, OnlyOthersCanPushAFastRiddenCart) {
  ann.rightclick(cart);
  // Five full pushes of 3 would give about 15, but those of the rider stop counting at about 9.
  // The punch without a puncher still adds its 3.
  for (int i = 0; i < 5; ++i) push();
  EXPECT_NEAR(cart.velocity().z, 9, 0.2);
  cart.punch({});
  world.step();
  EXPECT_NEAR(cart.velocity().z, 12, 0.2);
}

TEST_F(Railway, SwitchedRailsObeyALever) {
  struct Case {
    std::string_view rail;
    bool powered;
    double acceleration;
  };
  for (const Case& c : {Case{"carts:powerrail", true, 5}, Case{"carts:powerrail", false, -0.4},
                        Case{"carts:brakerail", true, -3}, Case{"carts:brakerail", false, -0.4}}) {
    cart.remove();
    // The cases come in pairs of powered and unpowered. The rail is set for the first of a pair,
    // and the lever, flipped once per case, turns it on and then off again. An unpowered rail
    // leaves just the plain friction of 0.4.
    if (c.powered) world.set({1, 1, 1}, c.rail);
    pull_lever_at({1, 1, 1});
    cart = add_cart({1, 1, 0});
    push();
    world.wait(0.25);
    EXPECT_DOUBLE_EQ(cart.acceleration().z, c.acceleration) << c.rail << " " << c.powered;
  }
}

TEST_F(Railway, AStartStopRailHoldsACartUntilItIsPowered) {
  // Empties the cell so that Ann can place the other rail there.
  world.set({1, 1, 2}, "air");
  ann.place("carts:startstoprail", {1, 1, 2});
  push();
  world.wait(2);
  // The cart stops exactly on the rail, although the push alone would have carried it far beyond.
  EXPECT_EQ(cart.pos(), (Vec3{1, 1, 2}));
  pull_lever_at({1, 1, 2});
  world.wait(0.5);
  EXPECT_GT(cart.velocity().z, 3);
}

TEST_F(Railway, ADetectorRailLightsALampForHalfASecond) {
  world.build({1, 1, 2}, "carts:detectorrail");
  world.build({2, 1, 2}, circuit_parts::lamp);
  push();
  ASSERT_TRUE(world.wait_until([&] { return world.is_on({2, 1, 2}); }, 1));
  // Still lit after 0.3 seconds and dark after 0.6, which brackets the half second.
  world.wait(0.3);
  EXPECT_TRUE(world.is_on({2, 1, 2}));
  world.wait(0.3);
  EXPECT_FALSE(world.is_on({2, 1, 2}));
  EXPECT_EQ(world.node_name({1, 1, 2}), "carts:detectorrail");
}

TEST_F(Railway, ADetectorRailDoesNotStayOnOverARestart) {
  world.set({1, 1, 2}, "carts:detectorrail");
  world.module<Carts>().signal_detector_rail({1, 1, 2});
  // Restarts while the rail is still switched on, before its half second is over.
  world.restart();
  world.join("ann");
  world.wait(1);
  EXPECT_EQ(world.node_name({1, 1, 2}), "carts:detectorrail");
}

TEST_F(Railway, FreightRidesAlongAndKeepsItsCartFromTurningIntoAnItem) {
  ann.set_pos({-10, 0.5, 0});
  // An empty cart for comparison: it must turn into an item at about a minute, while the one with
  // the apple stays.
  const ObjectRef idle = add_cart({1, 1, -2});
  const ObjectRef apple = world.builtin().spawn_item(cart.pos(), "default:apple");
  push();
  world.wait(59);
  EXPECT_TRUE(idle);
  world.wait(2);
  EXPECT_FALSE(idle);
  EXPECT_EQ(world.dropped(cart_name), 1);
  // A full push of 3 rolls 9 / 0.8 = 11.25 nodes, which ends before the last rail at z = 15.
  EXPECT_GT(cart.pos().z, 10);
  EXPECT_EQ(apple.pos(), cart.pos());
}

TEST_F(Railway, ACartRollsOnAfterARestart) {
  push();
  world.wait(1);
  world.restart();
  world.join("ann");
  world.wait(1);
  ASSERT_THAT(world.entities(cart_name), SizeIs(1));
  // Two seconds at a start speed of 3 and a friction of 0.4 give 3 * 2 - 0.2 * 4 = 5.2 nodes, and
  // the extra steps add a little. The cart is looked up anew because the restart has replaced the
  // entity.
  EXPECT_NEAR(world.entities(cart_name)[0].pos().z, 5.4, 0.5);
}

TEST_F(Railway, BadSavedValuesGiveTheStartValues) {
  const std::string fresh = cart.entity()->snapshot();
  const Value bad =
      Value::record({{"railtype", "x"}, {"old_dir", NodePos{7, 0, 0}}, {"old_pos", Vec3{1e9, 0, 0.5}}});
  // Three kinds of damage: a well-formed record with unusable values, a text that breaks off, and
  // one that is no record at all. Each must give the same state as the untouched cart of the
  // fixture.
  for (const std::string& saved : {serialize(bad), std::string("return {"), std::string("rubbish")}) {
    EXPECT_EQ(add_cart({1, 1, 0}, saved).entity()->snapshot(), fresh) << saved;
  }
}

TEST_F(Railway, HoweverTheRideEndsTheRiderIsFree) {
  const TestPlayer bob = world.join("bob");
  // Bob sneaks so that his click picks the cart up instead of pushing it.
  bob.keys({.sneak = true});
  const std::function<void()> endings[] = {
      [&] { ann.rightclick(cart); },
      [&] { bob.click(cart); },
      [&] { world.engine().objects.clear(Objects::Clearing::quick); },
      [&] {
        ann.leave();
        ann = world.join("ann");
      },
  };
  for (const auto& end : endings) {
    cart = add_cart({1, 1, 0});
    ann.rightclick(cart);
    bob.rightclick(cart);
    // Bob's right-click on an occupied cart must not seat him, so Ann is its only child.
    ASSERT_EQ(cart.children(), std::vector<ObjectRef>{ann});
    EXPECT_EQ(ann.eye_offset().first_person, (Vec3{0, -4, 0}));
    end();
    EXPECT_TRUE(is_free(ann));
  }
}

TEST_F(Railway, ARiderWhoChangesCartsLeavesTheFirstToOthers) {
  const ObjectRef second = add_cart({1, 1, 2});
  ann.rightclick(cart);
  ann.rightclick(second);
  EXPECT_EQ(ann.parent(), second);
  const TestPlayer bob = world.join("bob");
  // Works only if the first cart has forgotten Ann, who moved over without getting out first.
  bob.rightclick(cart);
  EXPECT_EQ(bob.parent(), cart);
}

TEST(RailCircuit, ARiddenCartKeepsToItForTenMinutesAtTopSpeed) {
  // A longer step takes the cart further at a time. At more than 10 nodes a second, 0.2 seconds
  // cover over two nodes, so whole rails are passed between two steps.
  for (const char* step : {"0.05", "0.2"}) {
    World world({.settings = {{"dedicated_server_step", step}}});
    const TestPlayer ann = world.join("ann");
    Carts& carts = world.module<Carts>();
    // A square with a hill on one side.
    for (NodePos pos : Box{{-12, 1, -12}, {12, 1, 12}}) {
      // Keeps the border of the square, 96 rails in all.
      if (std::abs(pos.x) != 12 && std::abs(pos.z) != 12) continue;
      // The height rises with nearness to z = 0: nothing at |z| = 6, then 1, 2, and 3 from |z| = 3
      // inwards. The top therefore lies at y = 4.
      if (pos.x == 12) pos.y += std::clamp(6 - std::abs(pos.z), 0, 3);
      world.set(pos, "carts:powerrail");
      carts.boost_rail(pos, 0.5);
    }
    const ObjectRef cart = world.engine().objects.add_entity({0, 1, 12}, cart_name);
    cart.entity()->on_rightclick(ann);
    cart.punch({});

    int laps = 0;
    bool on_hill = false;
    const double dtime = world.engine().step_length();
    for (double time = 0; time < 600; time += dtime) {
      world.engine().objects.step(dtime);
      ASSERT_TRUE(carts.is_rail(round_to_node(cart.pos())))
          << cart.pos() << " after " << time << " at " << step;
      if (cart.pos().y > 3) on_hill = true;
      // Counts a lap when the cart reaches the far half after it was on the hill. exchange()
      // clears the flag, so the other steps spent there do not count again.
      if (cart.pos().x < 0 && std::exchange(on_hill, false)) ++laps;
    }
    // 65 laps of at least 96 nodes in 600 seconds mean an average above 10 nodes a second.
    EXPECT_GT(laps, 65) << step;
    EXPECT_EQ(ann.pos(), cart.pos());
  }
}

}  // namespace
}  // namespace loam
