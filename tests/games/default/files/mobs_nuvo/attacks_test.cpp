/*
 * Covers how mobs choose targets, strike, shoot, explode and find or dig their way. Most tests
 * register small mobs of their own, whose few settings make the numbers predictable, and set the
 * target through do_attack instead of waiting for the mob to pick one. Ann then stands still or is
 * moved with set_pos, and her health, the nodes and the state of the mob tell what happened.
 */
#include "tests/games/default/files/mobs_nuvo/pasture.h"

namespace loam {
namespace {

constexpr auto monster = MobKind::monster;

TEST(MobTargets, AMonsterChoosesTheNearestPlayerThatItCanSee) {
  // An attack_chance of 0 does not hold the ghoul back: it takes a target whenever it can see one.
  Pasture world({{"test:ghoul", {.type = monster, .view_range = 10, .attack_chance = 0}}},
                {.multiplayer = true});
  const TestPlayer bob = world.join("bob");
  bob.set_pos({7, 0.5, 0});
  // Every call asks a new ghoul, so no earlier target sways the choice. The name is empty when
  // there is no target.
  const auto choice = [&] {
    const ObjectRef ghoul = world.put("test:ghoul", {4, 1, 0});
    mob(ghoul).targets.general_attack();
    return mob(ghoul).targets.target.player().name();
  };

  // From x = 4 bob is 3 nodes away and ann 4. Cobweb does not hide bob, but glass does, which
  // leaves ann until she becomes invisible.
  world.fill({{6, 1, 0}, {6, 2, 0}}, "mobs:cobweb");
  EXPECT_EQ(choice(), "bob");
  world.fill({{5, 1, 0}, {5, 2, 0}}, "default:glass");
  EXPECT_EQ(choice(), "ann");
  world.mobs().invis.insert("ann");
  EXPECT_EQ(choice(), "");
}

TEST(MobTargets, EvenACowAttacksAMobOfNoKind) {
  Pasture world({{"test:blob", {.passive = true}}});
  const ObjectRef cow = world.put_pet("mobs_animal:cow", {5, 1, 0}),
                  blob = world.put_pet("test:blob", {9, 1, 0});

  EXPECT_TRUE(world.wait_until([&] { return mob(cow).targets.target == blob; }, 6));
}

TEST(MobTargets, APunchRousesTheHerdAndTheHittersLoyalPets) {
  Pasture world({{"test:hound", {.owner = "ann", .owner_loyal = true}}});
  const ObjectRef pig = world.put("mobs_animal:pig", {2, 1, 0}),
                  near = world.put("mobs_animal:pig", {0, 1, 4});
  const ObjectRef far = world.put("mobs_animal:pig", {0, 1, 8}),
                  wolf = world.put("mobs_animal:wolf", {0, 1, 2});
  const ObjectRef own = world.put_pet("mobs_animal:pig", {1, 1, 2}),
                  hound = world.put("test:hound", {1, 1, 1});

  // The owner's blow at her own pig comes first and must rouse nobody, or the checks after the
  // second punch would prove nothing.
  own.punch(fleshy_punch(world.ann, 1));
  EXPECT_FALSE(mob(near).targets.target);
  pig.punch(fleshy_punch(world.ann, 1));

  // The struck pig has near about 4.5 nodes away, which joins in, and far about 8.2 away, which
  // does not. The wolf is close enough but of another kind.
  EXPECT_EQ(mob(pig).targets.target, world.ann);
  EXPECT_EQ(mob(near).targets.target, world.ann);
  EXPECT_EQ(mob(hound).targets.target, pig);
  for (ObjectRef calm : {far, wolf, own}) EXPECT_FALSE(mob(calm).targets.target);
}

TEST(MobTargets, ABlastSetsNoMobAgainstItself) {
  Pasture world;
  const ObjectRef dog = world.put_pet("mobs_animal:dog", {9, 1, 0}),
                  other = world.put_pet("mobs_animal:dog", {2, 1, 0});
  const double before = health(dog);

  // The blast has no other creature behind it. A dog that blamed itself or called the other pet to
  // help would be attacking after three seconds.
  mob(dog).on_blast(3);
  world.wait(3);

  EXPECT_EQ(health(dog), before - 3);
  EXPECT_NE(mob(dog).state, MobState::attack);
  EXPECT_NE(mob(other).state, MobState::attack);
}

TEST(MobAttacks, StrikesOnceASecondAndGivesUpOutOfRange) {
  Pasture world({{"test:ghoul", {.damage = 2}}, {"test:cart", {.passive = true, .hp_min = 10}}});
  const ObjectRef ghoul = world.put("test:ghoul", {1, 1, 0}), cart = world.put_pet("test:cart", {0, 1, 0});
  mob(ghoul).targets.do_attack(world.ann);

  // Three blows of 2 fall in this time, and 20 - 6 = 14. The extra half second keeps the check
  // clear of the next blow.
  world.wait(3.5);
  EXPECT_EQ(world.ann.hp(), 14);

  // While ann rides, the cart takes the blow in her place: 10 - 2 = 8.
  world.ann.attach_to(cart);
  world.wait(1);
  EXPECT_EQ(health(cart), 8);

  // Moving the cart takes its rider along, out of the ghoul's range, and a single step must be
  // enough for it to give up.
  cart.set_pos({10, 0.75, 0});
  world.step();
  EXPECT_EQ(mob(ghoul).state, MobState::stand);
}

TEST(MobAttacks, AnArcherShootsFromAfarAndFightsUpClose) {
  Pasture world({{"test:archer",
                  {.damage = 3,
                   .view_range = 12,
                   .attack_type = AttackType::dogshoot,
                   .arrow = "test:arrow",
                   .shoot_interval = 0.5}}});
  // The test brings its own arrow with a known speed of 6, which is compared with the flight
  // below.
  world.builtin().register_entity(":test:arrow", {.make = [] {
                                    auto arrow = std::make_unique<MobArrow>();
                                    arrow->velocity = 6;
                                    return arrow;
                                  }});
  const ObjectRef archer = world.put("test:archer", {10, 1, 0});
  mob(archer).targets.do_attack(world.ann);

  ASSERT_TRUE(world.wait_until([&] { return !world.entities("test:arrow").empty(); }, 2));
  const ObjectRef arrow = world.entities("test:arrow")[0];
  EXPECT_NEAR(arrow.velocity().length(), 6, 1e-9);
  // Ann is at smaller x, so nearly all of the speed must point along negative x.
  EXPECT_LT(arrow.velocity().x, -5.9);
  EXPECT_EQ(arrow.entity<MobArrow>()->owner_id, cat(archer.id()));

  // One node away, the archer has to strike by hand: 20 - 3 = 17. At an interval of 0.5 it could
  // have shot again in this time, yet the first arrow stays the only one.
  world.ann.set_pos({9, 0.5, 0});
  world.wait(1.5);
  EXPECT_EQ(world.ann.hp(), 17);
  EXPECT_THAT(world.entities("test:arrow"), SizeIs(1));
}

TEST(MobAttacks, AFuseGoesOutWhenTheTargetEscapesAndElseEndsInABlast) {
  Pasture world(
      {{"test:bomb", {.order = MobOrder::stand, .view_range = 10, .attack_type = AttackType::explode}}});
  const ObjectRef bomb = world.put("test:bomb", {1, 1, 0});
  mob(bomb).targets.do_attack(world.ann);

  world.wait(2.5);
  world.ann.set_pos({-4, 0.5, 0});
  world.wait(2);
  EXPECT_EQ(bomb.texture_mod(), "");
  // The fuse starts anew when ann returns. Had it merely paused, the 2.5 seconds from before would
  // count, and the bomb would not outlast another 2.5.
  world.ann.set_pos({0.5, 0.5, 0});
  world.wait(2.5);
  ASSERT_TRUE(bomb);
  ASSERT_TRUE(world.wait_until([&] { return !bomb; }, 1));

  EXPECT_EQ(world.ann.hp(), 4);
  // The blast hurts ann but leaves the ground under the bomb whole.
  EXPECT_EQ(world.node_name({1, 0, 0}), "default:stone");
}

TEST(MobAttacks, AFlierDivesAtItsTarget) {
  Pasture world({{"test:bat", {.damage = 1, .run_velocity = 1, .fly = true, .view_range = 12}}});
  mob(world.put("test:bat", {5, 8, 0})).targets.do_attack(world.ann);

  EXPECT_TRUE(world.wait_until([&] { return world.ann.hp() < 20; }, 10));
}

TEST(MobPath, AWolfFindsItsWayRoundAWallOrFenceButOnlyInSinglePlayer) {
  for (const auto* wall : {"default:stone", "default:fence_wood"}) {
    for (bool multiplayer : {false, true}) {
      Pasture world({}, {.multiplayer = multiplayer});
      // Mobs cannot jump a fence, so one layer is enough, while stone needs three. Both walls can
      // be walked round at their ends. The std::string makes this a comparison of text and not of
      // pointers.
      world.fill({{2, 1, -3}, {2, wall == std::string("default:stone") ? 3 : 1, 3}}, wall);
      mob(world.put("mobs_animal:wolf", {5, 1, 0})).targets.do_attack(world.ann);

      EXPECT_EQ(world.wait_until([&] { return world.ann.hp() < 20; }, 12), !multiplayer) << wall;
    }
  }
}

TEST(MobPath, AChaseInPlainSightNeedsNoSearch) {
  Pasture world({{"test:hound", {.run_velocity = 1, .pathfinding = Pathfinding::search, .view_range = 15}}});
  const ObjectRef hound = world.put("test:hound", {12, 1, 0});
  mob(hound).targets.do_attack(world.ann);

  EXPECT_FALSE(world.wait_until([&] { return mob(hound).path.is_following(); }, 8));
}

// It cannot jump, so digging and building are its only means of getting past a wall or up to a
// target.
const Pasture::Kinds mole = {
    {"test:mole", {.jump = false, .pathfinding = Pathfinding::dig_and_build, .view_range = 15}}};

TEST(MobPath, ADiggerBreaksThroughWhatItMay) {
  struct Case {
    std::string wall, griefing;
    int dug;
  };
  // Dirt gives way only while griefing is allowed, and obsidian not even then.
  for (const Case& c :
       {Case{"default:dirt", "true", 2}, {"default:dirt", "false", 0}, {"default:obsidian", "true", 0}}) {
    Pasture world(mole, {.settings = {{"mobs_griefing", c.griefing}}});
    // Walls in a single node two high, so the mole must go through the two nodes at x = 7 to reach
    // ann. Each node dug out must also drop as an item.
    world.enclose({{8, 1, 0}, {8, 1, 0}}, c.wall, 2);
    mob(world.put("test:mole", {8, 1, 0})).targets.do_attack(world.ann);

    world.wait(4);

    EXPECT_EQ(world.count({{7, 1, 0}, {7, 2, 0}}, "air"), c.dug) << c.wall;
    EXPECT_EQ(world.dropped(c.wall), c.dug) << c.wall;
  }
}

TEST(MobPath, ADiggerBuildsItselfUpToATargetAbove) {
  Pasture world(mole);
  world.set({0, 5, 0}, "default:stone");
  world.ann.set_pos({0, 5.5, 0});
  const ObjectRef digger = world.put("test:mole", {1, 1, 0});
  // Told to stand, the digger stays beside ann's block, where only a pillar under its own feet can
  // lift it.
  mob(digger).order = MobOrder::stand;
  mob(digger).targets.do_attack(world.ann);

  ASSERT_TRUE(world.wait_until([&] { return digger.pos().y > 2; }, 4));

  // The node where it started has become part of that pillar.
  EXPECT_EQ(world.node_name({1, 1, 0}), "default:dirt");
}

}  // namespace
}  // namespace loam
