/*
 * Follows mobs on their way into items and back: eggs placed by hand, creatures captured into a
 * stack, and eggs thrown at the floor. The checks compare three things that must agree, namely
 * what is left in the hand, which entities exist, and whose they are. A spawn egg makes a new mob,
 * while the items ending in _set carry the saved state of one particular mob.
 */
#include "tests/games/default/files/mobs_nuvo/pasture.h"

namespace loam {
namespace {

// The look is tilted down, so the throw ends on the floor close by.
void throw_at_floor(Pasture& world) {
  world.ann.look(0, 20);
  world.ann.click();
}

TEST(MobEggs, APlacedEggGivesAPetUnlessItHoldsAMonsterOrTheLandIsProtected) {
  Pasture world;
  world.ann.place("mobs_animal:sheep_black", {2, 1, 0});
  world.ann.place("mobs_monster:zombie", {2, 1, 2});
  EXPECT_TRUE(world.ann.wielded_item().empty());
  // Protection begins after the first zombie was placed. The second egg must therefore stay in the
  // hand and add no zombie to the one already there.
  world.protect_everything();
  world.ann.place("mobs_monster:zombie", {2, 1, 2});

  const ObjectRef sheep = world.entities("mobs_animal:sheep_white").at(0);
  // No time has passed since the placing, so the sheep is still one node above its spot and has
  // yet to fall.
  EXPECT_EQ(sheep.pos(), (Vec3{2, 2, 0}));
  EXPECT_TRUE(mob(sheep).tamed && mob(sheep).is_owned_by(world.ann));
  ASSERT_THAT(world.entities("mobs_monster:zombie"), SizeIs(1));
  EXPECT_EQ(mob(world.entities("mobs_monster:zombie")[0]).owner, "");
  EXPECT_EQ(world.ann.count("mobs_monster:zombie"), 1);
}

TEST(MobEggs, AnEggOpensADoorAndStaysInTheHand) {
  Pasture world;
  world.ann.place("doors:door_wood", {2, 1, 0});
  world.ann.hold("mobs_animal:cow");

  // The door's own reaction to the click goes before the use of the egg.
  world.ann.rightclick({2, 1, 0}, {-1, 0, 0});

  EXPECT_EQ(world.node_name({2, 1, 0}), "doors:door_wood_b");
  EXPECT_EQ(world.ann.count("mobs_animal:cow"), 1);
  EXPECT_THAT(world.entities("mobs_animal:cow"), IsEmpty());
}

TEST(MobEggs, OnlyASpawnEggInCreativeSinglePlayerIsFree) {
  for (bool multiplayer : {false, true}) {
    Pasture world({}, {.multiplayer = multiplayer, .settings = {{"creative_mode", "true"}}});
    world.ann.place("mobs_animal:cow", {2, 1, 0});
    // In single player the spawn egg stays in the hand, in multiplayer it is used up. The egg of a
    // particular mob, placed next, is used up in both, or that mob could be doubled.
    EXPECT_EQ(world.ann.wielded_item().empty(), multiplayer);
    world.ann.place("mobs_animal:cow_set", {2, 1, 0});
    EXPECT_TRUE(world.ann.wielded_item().empty());
  }
}

TEST(MobEggs, ACapturedMobComesBackFromItsThrownEggEvenIfItWasWild) {
  Pasture world;
  const ObjectRef cow = world.put("mobs_animal:cow", {2, 1, 0}, R"(return {health = 3, nametag = "Daisy"})");
  // With a hand chance of 100 luck plays no part, so only the wildness of the cow can cause the
  // refusal.
  EXPECT_FALSE(world.mobs().capture_mob(mob(cow), world.ann, {.hand_chance = 100}).accepted);
  EXPECT_THAT(world.ann.chat(), Contains("Not tamed!"));
  // Force gets past the taming rule, but no chance of success is given, so the stack is empty and
  // the cow is still there for the next try.
  EXPECT_TRUE(world.mobs().capture_mob(mob(cow), world.ann, {.force = true}).stack.empty());
  EXPECT_TRUE(world.mobs().capture_mob(mob(cow), world.ann, {.hand_chance = 100, .force = true}).accepted);
  EXPECT_FALSE(cow);

  throw_at_floor(world);
  world.wait(0.5);

  const ObjectRef same = world.entities("mobs_animal:cow").at(0);
  EXPECT_EQ(same.properties().nametag, "Daisy");
  EXPECT_EQ(health(same), 3);
  // The cow was wild when it was caught and belongs to its catcher once it hatches.
  EXPECT_EQ(mob(same).owner, "ann");
  EXPECT_TRUE(world.ann.wielded_item().empty());
}

TEST(MobEggs, ATamedEggThatCannotHatchDropsWithItsMob) {
  for (bool thrower_leaves : {false, true}) {
    Pasture world({}, {.multiplayer = true});
    world.join("bob").set_pos({-9, 0.5, 0});
    world.mobs().force_capture(mob(world.put("mobs_animal:cow", {2, 1, 0}, R"(return {nametag = "Daisy"})")),
                               world.ann);

    throw_at_floor(world);
    // Both obstacles arise after the throw, so the egg meets them in flight. Its mob must not be
    // lost: the item that drops still carries the saved name.
    thrower_leaves ? world.ann.leave() : world.protect_everything();
    ASSERT_TRUE(world.wait_until([&] { return world.dropped("mobs_animal:cow_set") == 1; }, 1));

    EXPECT_THAT(world.entities("__builtin:item")[0].entity()->snapshot(), HasSubstr("Daisy"));
    EXPECT_THAT(world.entities("mobs_animal:cow"), IsEmpty());
  }
}

TEST(MobEggs, ATamedEggWhoseMetadataMakesNoSenseHatchesASoundPet) {
  Pasture world;
  world.enclose({{-9, 1, -9}, {9, 1, 9}}, "default:stone", 3);
  // The texts range from no Lua at all through a wrong kind of value to fields of the wrong type,
  // numbers beyond all bounds and a mob that is already dead.
  for (const auto* meta :
       {"", "nonsense", "return true", "return {{}}",
        R"(return {health = "lots", owner = 7, tamed = "no", child = 1, nametag = {}, gotten = "yes"})",
        R"(return {health = 1e999, hornytimer = -1e300, lifetimer = -5, walk_velocity = 1e300, food = "x"})",
        R"(return {health = 0, state = "die", base_texture = {}, order = 2, type = "dragon"})"}) {
    ItemStack egg = world.stack("mobs_animal:cow_set");
    egg.meta().set("", meta);
    world.ann.set_wielded_item(egg);
    world.ann.rightclick({2, 0, 0});

    const auto cows = world.entities("mobs_animal:cow");
    ASSERT_THAT(cows, SizeIs(1)) << meta;
    const ObjectRef cow = cows[0];
    // The range of a healthy new cow, so neither the 0 nor the endless health of the texts gets
    // through.
    EXPECT_THAT(health(cow), testing::AllOf(testing::Ge(8), testing::Le(12))) << meta;
    EXPECT_TRUE(mob(cow).tamed && mob(cow).is_owned_by(world.ann)) << meta;
    EXPECT_EQ(cow.properties().visual_size, (Vec2{1, 1})) << meta;
    EXPECT_THAT(cow.properties().textures, SizeIs(1)) << meta;
    // The speed means something only while the cow walks. It must then be 1, in spite of the 1e300
    // in one of the texts.
    EXPECT_TRUE(world.wait_until([&] { return mob(cow).movement.get_velocity() > 0; }, 20)) << meta;
    EXPECT_NEAR(mob(cow).movement.get_velocity(), 1, 1e-9) << meta;
    // The next round expects exactly one cow, so this one has to be gone by then.
    cow.remove();
    world.step();
  }
}

}  // namespace
}  // namespace loam
