/*
 * Puts creatures on small landscapes of stone, fence and water and checks where their feet end up.
 * Nodes are centred on whole numbers, so standing on a layer at height n means feet at n + 0.5,
 * and the floor itself gives 0.5. Mobs with a walk chance of 0 stay put unless the test moves
 * them, while the others wander by chance and get long waits. Loops that share a world remove each
 * creature before the next.
 */
#include "tests/games/default/files/mobs_nuvo/pasture.h"

namespace loam {
namespace {

// A yaw of 0 looks along positive z, so this one looks along positive x.
constexpr double east = -pi / 2;

TEST(MobMovement, EveryCreatureWandersAndStaysOnItsFeet) {
  Pasture world;
  world.set_time(0);
  world.enclose({{-15, 1, -15}, {14, 1, 14}}, "default:stone", 3);
  // High up on a block of her own, ann keeps the land active without being hunted or fled from.
  world.ann.set_pos({0, 40, 0});
  world.set({0, 39, 0}, "default:stone");

  for (const std::string& name : world.mobs().spawning_mobs) {
    // The white sheep stands in for the other colours.
    if (contains(name, "sheep") && !contains(name, "white")) continue;
    const ObjectRef creature = world.put(name, {0, 1, 0});
    const Vec3 start = creature.pos();
    // Caught on its way, not in the step in which it stops.
    const auto walks_on = [&] {
      return distance(creature.pos(), start) > 1.63 && mob(creature).movement.get_velocity() > 0;
    };
    EXPECT_TRUE(world.wait_until(walks_on, 120)) << name;
    EXPECT_NEAR(feet(creature), 0.5, 0.001) << name;
    EXPECT_EQ(creature.animation().name, "walk") << name;
    creature.remove();
  }
}

TEST(MobMovement, ClimbsOutOfAPitOneNodeDeepByStepOrJumpButNotOutOfADeeperOne) {
  for (const auto* name : {"mobs_animal:sheep_white", "mobs_animal:cow", "mobs_animal:wolf",
                           "mobs_animal:bunny", "mobs_animal:kitten"}) {
    Pasture world;
    for (int depth : {1, 2}) {
      world.fill({{4, 1, 4}, {14, depth, 14}}, "default:stone");
      // Cuts the pit out of the slab. The second round lays another layer over the first, so the
      // pit becomes two deep.
      world.fill({{8, 1, 8}, {10, depth, 10}}, "air");
      const ObjectRef creature = world.put(name, {9, 1, 9});
      const auto is_out = [&] { return std::abs(feet(creature) - depth - 0.5) < 1e-6; };
      // A wait for success ends as soon as the creature is out, so it can be long. A wait for
      // failure runs its full time and is kept short.
      EXPECT_EQ(world.wait_until(is_out, depth == 1 ? 180 : 30), depth == 1) << name;
      creature.remove();
    }
  }
}

TEST(MobMovement, FencesPenInWalkersAndJumpers) {
  Pasture world;
  world.enclose({{6, 1, 6}, {10, 1, 10}}, "default:fence_wood", 1);
  std::vector<ObjectRef> herd;
  for (const auto* name : {"sheep_white", "cow", "pig", "chicken", "wolf", "bunny"}) {
    herd.push_back(world.put(cat("mobs_animal:", name), {8, 1, 8}));
  }

  // The sheep must have met the fence once, or two quiet minutes would prove little.
  EXPECT_TRUE(world.wait_until([&] { return mob(herd[0]).movement.facing_fence; }, 60));
  world.wait(120);

  for (ObjectRef animal : herd) {
    const Vec3 from_middle = animal.pos() - Vec3{8, 0, 8};
    // The inside reaches from 6 to 10, so the fence stands at 5 and 11, three nodes from the
    // middle.
    EXPECT_LT(std::max(std::abs(from_middle.x), std::abs(from_middle.z)), 3) << animal.entity_name();
  }
}

TEST(MobMovement, AJumperThatHasToJumpStopsAtFencesAndGatesAndLetsSnowBe) {
  struct Case {
    std::string_view ahead;
    bool met, fenced, jumped;
  };
  // A mob that cannot walk jumps even with nothing ahead. Fences and gates are noticed but not
  // jumped, and thin snow is not worth a jump at all.
  for (const auto& [ahead, met, fenced, jumped] : {
           Case{"default:stone", true, false, true},
           {"air", true, false, true},
           {"default:fence_wood", true, true, false},
           {"doors:gate_wood_closed", true, true, false},
           {"default:snow", false, false, false},
       }) {
    Pasture world({{"test:hopper", {.walk_chance = 0}}});
    world.set({1, 1, 0}, ahead);
    const ObjectRef hopper = world.put("test:hopper", {0, 1, 0});
    mob(hopper).movement.set_yaw(east);

    EXPECT_EQ(mob(hopper).movement.do_jump(), met) << ahead;
    EXPECT_EQ(mob(hopper).movement.facing_fence, fenced) << ahead;
    EXPECT_EQ(hopper.velocity().y > 0, jumped) << ahead;
  }
}

TEST(MobMovement, StopsAtADropAsDeepAsItsFearAndWalksDownALesserOne) {
  // With a fear of 3, a drop of 2 is taken and one of exactly 3 is refused.
  for (const auto& [drop, dares] : {std::pair{2, true}, {3, false}}) {
    Pasture world({{"test:goat", {.fear_height = 3, .walk_chance = 100, .stand_chance = 0}}});
    world.fill({{5, 1, 2}, {9, drop, 14}}, "default:stone");
    const ObjectRef goat = world.put("test:goat", {7, drop + 1, 8});
    send(goat, east);

    EXPECT_EQ(world.wait_until([&] { return feet(goat) < 1; }, 10), dares) << drop;
    // The goat started at x = 7, so it did walk towards the edge and was not just standing still.
    EXPECT_GT(goat.pos().x, 8);
  }
}

TEST(MobMovement, EvenFastAnimalsStayOnAPlateau) {
  Pasture world;
  world.fill({{5, 1, 5}, {12, 8, 12}}, "default:stone");
  std::vector<ObjectRef> herd;
  for (const auto* name : {"sheep_white", "cow", "pig", "chicken", "wolf", "bear", "bunny"}) {
    herd.push_back(world.put(cat("mobs_animal:", name), {8, 9, 8}));
  }

  world.wait(120);

  for (ObjectRef animal : herd) EXPECT_NEAR(feet(animal), 8.5, 0.001) << animal.entity_name();
}

TEST(MobMovement, ABlowSendsAMobOverAnEdgeThatItFears) {
  Pasture world({{"test:goat", {.passive = true, .hp_min = 10, .fear_height = 2, .walk_chance = 0}}});
  world.fill({{5, 1, 5}, {9, 4, 9}}, "default:stone");
  const ObjectRef goat = world.put("test:goat", {8, 5, 7});
  Punch blow = fleshy_punch(world.ann, 2);
  // The blow points straight at the near edge, about 1.5 nodes away. The goat does not walk by
  // itself, so only the push can take it over.
  blow.dir = Vec3{1, 0, 0};

  goat.punch(blow);

  EXPECT_TRUE(world.wait_until([&] { return feet(goat) < 1; }, 3));
}

TEST(MobMovement, SwimsAcrossDeepWaterAndClimbsAshoreUnlessItSinks) {
  Pasture world({{"test:stone", {.jump = false, .floats = false}}});
  world.fill({{2, 1, 2}, {15, 6, 15}}, "default:stone");
  world.fill({{6, 1, 6}, {11, 6, 11}}, "default:water_source");
  const ObjectRef sinker = world.put("test:stone", {8, 5, 8});

  for (const auto* name : {"mobs_animal:sheep_white", "mobs_animal:cow", "mobs_animal:wolf"}) {
    const ObjectRef swimmer = world.put(name, {8, 1, 8});
    // The swimmers start at the bottom and must first rise to the surface. Feet at exactly 6.5
    // then mean firm ground on the shore.
    EXPECT_TRUE(world.wait_until([&] { return feet(swimmer) > 6; }, 6)) << name;
    EXPECT_TRUE(world.wait_until([&] { return std::abs(feet(swimmer) - 6.5) < 1e-6; }, 120)) << name;
    swimmer.remove();
  }
  EXPECT_NEAR(feet(sinker), 0.5, 0.001);
}

TEST(MobMovement, AFallCostsWhatItExceedsFiveNodesByUnlessSwitchedOffOrEndedByWater) {
  Pasture world({{"test:frail", {.hp_min = 10, .walk_chance = 0}},
                 {"test:springy", {.hp_min = 10, .fall_damage = 3, .walk_chance = 0}}});
  world.enclose({{9, 1, 9}, {9, 1, 9}}, "default:stone", 8);
  world.fill({{9, 1, 9}, {9, 8, 9}}, "default:water_source");
  // The first falls 8 nodes, 3 more than the 5 that are free, and ends with 10 - 3 = 7. The second
  // falls just 5 and loses nothing.
  const ObjectRef far = world.put("test:frail", {5, 9, 0}), near = world.put("test:frail", {5, 6, 3});
  const ObjectRef springy = world.put("test:springy", {5, 20, -3}),
                  diver = world.put("test:frail", {9, 18, 9});

  world.wait(8);
  // Lifts the diver out onto the top of the wall. Touching solid ground now must not charge it for
  // the fall that the water ended.
  diver.set_pos({10, 9, 9});
  world.wait(2);

  EXPECT_EQ(health(far), 7);
  for (ObjectRef unhurt : {near, springy, diver}) EXPECT_EQ(health(unhurt), 10);
}

TEST(MobMovement, TurnsTheShortWayAndWalksWhereItsModelIsTurnedTo) {
  Pasture world({{"test:crab", {.rotate = 90}}});
  const ObjectRef crab = world.put("test:crab", {5, 1, 5});
  MobMovement& movement = mob(crab).movement;

  movement.set_yaw(0.2);
  // Four steps from 0.2 to 6 by the short way, back through 0, cover about 0.48. Half of that
  // leads to -0.04, which is 6.24 after a full turn.
  movement.set_yaw(6, 4);
  world.step(2);
  EXPECT_NEAR(crab.yaw(), 6.24, 0.01);
  world.step(2);
  EXPECT_NEAR(crab.yaw(), 6, 1e-9);
  movement.set_yaw(0);
  movement.set_yaw(pi, 2);
  world.step();
  EXPECT_NEAR(crab.yaw(), pi / 2, 1e-9);
  world.step();

  movement.turn_toward({5, 0, 9});
  movement.set_velocity(2);
  // The crab moves along positive z although its yaw is a quarter turn off, because its model is
  // built facing sideways.
  EXPECT_NEAR(crab.velocity().z, 2, 1e-9);
  EXPECT_NEAR(crab.yaw(), -pi / 2, 1e-9);
}

TEST(MobMovement, APushableMobGivesWayUnlessToldToStand) {
  Pasture world({{"test:ball", {.jump = false, .walk_chance = 0, .pushable = true}}});
  const ObjectRef ball = world.put("test:ball", {0, 1, 0}), fixed = world.put_pet("test:ball", {0, 1, 0});
  // The two stand half a node to either side of ann, close enough for her to push both.
  ball.set_pos({0.5, 0.75, 0});
  fixed.set_pos({-0.5, 0.75, 0});

  world.wait(3);

  EXPECT_GT(ball.pos().x, 0.9);
  EXPECT_EQ(fixed.pos().x, -0.5);
}

TEST(MobMovement, AFishOutOfWaterFlopsUntilItIsBackIn) {
  Pasture world({{"test:fish", {.fly = true, .fly_in = {"default:water_source"}}}});
  const ObjectRef fish = world.put("test:fish", {9, 4, 9});

  world.wait(2);
  EXPECT_EQ(mob(fish).state, MobState::flop);
  EXPECT_NEAR(feet(fish), 0.5, 0.001);

  // The water appears where the fish lies, so it need not find its way there.
  world.set({9, 1, 9}, "default:water_source");
  EXPECT_TRUE(world.wait_until([&] { return mob(fish).state != MobState::flop; }, 2));
}

TEST(MobMovement, HeadsForTheNodesThatItLikes) {
  // The wood is 7 nodes away, just within the view range of 8.
  Pasture world({{"test:moth", {.stay_near = StayNear{{"default:wood"}, 1}, .view_range = 8}}});
  world.set({12, 0, 5}, "default:wood");
  const ObjectRef moth = world.put("test:moth", {5, 1, 5});

  EXPECT_TRUE(world.wait_until([&] { return distance(moth.pos(), {12, 0.75, 5}) < 1; }, 12));
}

}  // namespace
}  // namespace loam
