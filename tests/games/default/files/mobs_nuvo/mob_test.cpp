/*
 * Covers the life of a mob as an object: saving and loading, expiry, damaged saved text, world
 * settings and the choice of animation clips. The tests move ann away and back, restart the world
 * or pass saved text to put, since these are the ways in which state leaves a mob and returns to
 * it. Health, owner, life time and textures show whether it came back sound.
 */
#include "tests/games/default/files/mobs_nuvo/pasture.h"

namespace loam {
namespace {

TEST(Mob, ATamedNamedAnimalOutlastsARestartAsItWas) {
  Pasture world;
  const ObjectRef lamb = world.put_pet("mobs_animal:sheep_red", {2, 1, 0});
  mob(lamb).breeding.be_born("ann");
  mob(lamb).tag.rename("Dolly");
  mob(lamb).vitals.health = 3;
  mob(lamb).protected_ = true;

  // A second restart shows whether the state that was loaded is also saved again in full.
  for (int i = 0; i < 2; ++i) {
    world.restart();
    world.join("ann");
  }

  ASSERT_THAT(world.entities("mobs_animal:sheep_red"), SizeIs(1));
  const ObjectRef same = world.entities("mobs_animal:sheep_red")[0];
  EXPECT_EQ(same.properties().nametag, "Dolly");
  // This is the box of a child, which must neither have grown nor shrunk further with each
  // loading.
  EXPECT_EQ(same.properties().collision_box.min.y, -0.5);
  EXPECT_EQ(health(same), 3);
  EXPECT_EQ(mob(same).owner, "ann");
  EXPECT_EQ(mob(same).order, MobOrder::stand);
  EXPECT_TRUE(mob(same).tamed && mob(same).protected_);
}

TEST(Mob, OnlyWildOnesGoWhenTheirLandIsLeftAndThePeriodicSaveTouchesNone) {
  // The elder is not tame, but its long life time must save it from removal.
  Pasture world({{"test:elder", {.type = MobKind::animal, .lifetimer = 20000}}});
  world.enclose({{-4, 1, -4}, {4, 1, 4}}, "default:stone", 3);
  const ObjectRef wild = world.put("mobs_animal:cow", {2, 1, 2}),
                  angry = world.put("mobs_animal:pig", {2, 1, 2});
  world.put_pet("mobs_animal:kitten", {2, 1, 2});
  world.put("mobs_animal:dog", {2, 1, 2});
  world.put("test:elder", {2, 1, 2});
  mob(angry).targets.do_attack(wild);

  // Saving alone must not treat wild mobs as if their land were being left, nor break off a fight.
  ASSERT_TRUE(world.engine().save());
  EXPECT_TRUE(wild);
  EXPECT_EQ(mob(angry).state, MobState::attack);

  // The cow disappears with the land, which would end the pig's fight. A pet stays, so the pig is
  // still attacking when its land is unloaded.
  mob(angry).targets.target = world.put_pet("mobs_animal:bear", {3, 1, 3});
  world.ann.set_pos({500, 0, 0});
  // The reference dies with the unloading although the pig itself is saved. It comes back as a new
  // object and is counted by name below.
  ASSERT_TRUE(world.wait_until([&] { return !angry; }, 5));
  world.ann.set_pos({0, 0.5, 0});
  world.wait(2);

  EXPECT_THAT(world.entities("mobs_animal:cow"), IsEmpty());
  for (const auto* name : {"mobs_animal:kitten", "mobs_animal:dog", "mobs_animal:pig", "test:elder"}) {
    EXPECT_THAT(world.entities(name), SizeIs(1)) << name;
  }
}

TEST(Mob, CreaturesHoldNoLandOnceThePlayerHasWalkedAway) {
  Pasture world;
  for (int i = 0; i < 6; ++i) world.put("mobs_animal:sheep_white", {3 * i - 8, 1, 5 - 2 * i});
  world.put_pet("mobs_animal:kitten", {2, 1, 2});
  world.wait(20);

  for (int x = 0; x < 300; ++x) {
    // Ann walks four nodes a second, step by step, so the land behind her falls out of range bit
    // by bit and not all at once.
    world.ann.set_pos({static_cast<double>(x), 0.5, 0});
    world.wait(0.25);
  }
  world.wait(40);

  // Not one block around the start may still be loaded, as it would be if a creature kept its own
  // land active.
  for (const NodePos block : blocks_touching(Box::around({}, {40, 16, 40})))
    EXPECT_FALSE(world.map().is_loaded(as_block(block).origin())) << block;
  EXPECT_THAT(world.entities("mobs_animal:sheep_white"), IsEmpty());
  // The pet is stored with its land, so it too is missing among the active entities.
  EXPECT_THAT(world.entities("mobs_animal:kitten"), IsEmpty());
}

TEST(Mob, WithoutFarRemovalItExpiresUnlessAPlayerIsNear) {
  Pasture world({{"test:mayfly", {.order = MobOrder::stand, .lifetimer = 1}}},
                {.settings = {{"remove_far_mobs", "false"}}});
  const ObjectRef watched = world.put("test:mayfly", {10, 1, 0}),
                  alone = world.put("test:mayfly", {-16, 1, 0});

  world.wait(2);

  EXPECT_FALSE(alone);
  // Its one second ran out near ann, which set it to 20 instead of removing the mob, and the other
  // second brought it to 19. The lone mob, 16 nodes away, gets no such renewal.
  EXPECT_EQ(mob(watched).lifetimer, 19);
}

TEST(Mob, ItsLifeTimeIsPlayTimeAtAnyStepLength) {
  for (const double step : {0.05, 0.1, 0.3, 0.7}) {
    Pasture world({{"test:mayfly", {.order = MobOrder::stand, .lifetimer = 3}}},
                  {.settings = {{"remove_far_mobs", "false"}, {"dedicated_server_step", cat(step)}}});
    const ObjectRef mayfly = world.put("test:mayfly", {-16, 1, 0});

    int steps = 0;
    // The limit ends the loop if the mob never expires.
    while (mayfly && steps < 1000) {
      world.step();
      ++steps;
    }

    // With a step of 0.7, 3 / 0.7 is about 4.3 and makes 5 steps. The small deduction keeps a
    // quotient such as 3 / 0.1 from being rounded up to 31.
    EXPECT_EQ(steps, static_cast<int>(std::ceil(3 / step - 1e-9))) << step;
  }
}

TEST(Mob, ASavedTextThatMakesNoSenseGivesASoundMob) {
  Pasture world;
  world.enclose({{-9, 1, -9}, {9, 1, 9}}, "default:stone", 3);
  // Broken syntax, a value that is no table, an empty table, wrong types, and numbers that are
  // negative, huge or infinite.
  for (const auto* saved :
       {"nonsense", "return 7", "return {}",
        R"(return {health = "much", state = 3, owner = {}, tamed = "yes", base_texture = 5, order = "fly"})",
        R"(return {health = -4, timer = -1e300, walk_velocity = 1e300, stepheight = -1, hornytimer = 1e99})",
        R"(return {health = 1e8, state = "attack", base_texture = {1, {}}, egg_timer = 1e999, food = -5})"}) {
    const ObjectRef chicken = world.put("mobs_animal:chicken", {0, 1, 0}, saved);
    ASSERT_TRUE(chicken) << saved;
    // The health of a healthy new chicken, whatever the text asked for.
    EXPECT_THAT(health(chicken), testing::AllOf(testing::Ge(3), testing::Le(6))) << saved;
    EXPECT_THAT(chicken.properties().textures, ElementsAre("mobs_chicken.png")) << saved;
    EXPECT_TRUE(world.wait_until([&] { return mob(chicken).movement.get_velocity() > 0; }, 20)) << saved;
    EXPECT_NEAR(mob(chicken).movement.get_velocity(), 1, 1e-9) << saved;
  }
}

TEST(Mob, DifficultyScalesHealthAndDamageAndPeaceBansOnlyMonsters) {
  Pasture world({{"test:gnat", {.hp_min = 1, .hp_max = 1, .damage = 3}}},
                {.settings = {{"mob_difficulty", "0.5"}, {"only_peaceful_mobs", "true"}}});
  const ObjectRef gnat = world.put("test:gnat", {3, 1, 3});

  // Half of one point would be 0.5, but a mob starts with at least 1. Damage has no such floor: 3
  // becomes 1.5.
  EXPECT_EQ(health(gnat), 1);
  EXPECT_EQ(mob(gnat).def.damage, 1.5);
  EXPECT_FALSE(world.put("mobs_monster:spider", {3, 1, 3}));
  // The small spider does not count as a monster, so peace lets it in.
  EXPECT_LE(health(world.put("mobs_monster:small_spider", {3, 1, 3})), 5);
  EXPECT_THAT(world.ann.chat(), Contains("** Peaceful Mode Active - No Monsters Will Spawn"));
}

TEST(Mob, PlaysTheVariantsOfAClipAndLetsOneThatIsPlayingGoOn) {
  Pasture world({{"test:dancer",
                  {.animation = {20, {{"walk", {0, 9}}, {"walk1", {10, 19}}, {"walk2", {20, 29}, 5}}}}}});
  const ObjectRef dancer = world.put("test:dancer", {3, 1, 3});
  std::set<std::pair<std::string, double>> played;

  for (int i = 0; i < 40; ++i) {
    // The flag forces a new pick among the variants. The calls below come without it and must
    // leave the clip alone, as must "run", for which there is no clip.
    mob(dancer).looks.set_animation("walk", true);
    const Animation chosen = dancer.animation();
    played.emplace(chosen.name, chosen.speed);
    mob(dancer).looks.set_animation("walk");
    mob(dancer).looks.set_animation("run");
    EXPECT_EQ(dancer.animation().name, chosen.name);
  }

  // If the variants are equally likely, forty picks miss one of them less than once in a million
  // runs. The set is sorted, so the order is fixed, and only walk2 has a speed of its own.
  EXPECT_THAT(played,
              ElementsAre(testing::Pair("walk", 20), testing::Pair("walk1", 20), testing::Pair("walk2", 5)));
}

}  // namespace
}  // namespace loam
