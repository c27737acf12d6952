/*
 * Lets a simulated player, ann, hold, click, throw and walk while the world is stepped, then reads
 * her items, the drops, the textures and the state of the mobs. Every test builds its own Pasture,
 * but the steps within a test lean on each other, so their order matters. An ObjectRef turns false
 * once its object is gone, and mob() reaches the state behind a live one.
 */
#include "tests/games/default/files/mobs_nuvo/pasture.h"

namespace loam {
namespace {

TEST(Cow, GivesMilkOnceUntilItHasEatenAgain) {
  Pasture world;
  const ObjectRef cow = world.put_pet("mobs_animal:cow", {2, 1, 0});
  // Each call puts three empty buckets in the hand again, while the milk buckets add up over the
  // calls. A refused milking therefore repeats the last number.
  const auto milk = [&] {
    world.ann.hold("bucket:bucket_empty 3");
    world.ann.rightclick(cow);
    return world.ann.count("bucket:bucket_milk");
  };

  EXPECT_EQ(milk(), 1);
  EXPECT_EQ(world.ann.count("bucket:bucket_empty"), 2);
  // Six portions are one too few, so the next milking is refused and the count stays at 1. The
  // seventh, fed further down, brings it to 2.
  world.feed(cow, "default:grass", 6);
  EXPECT_EQ(milk(), 1);
  EXPECT_THAT(world.ann.chat(), Contains("Cow already milked!"));
  world.feed(cow, "default:grass", 1);
  EXPECT_EQ(milk(), 2);
}

TEST(Grazing, CowsAndSheepEatTheGrassAtTheirFeetAndRecoverByIt) {
  for (const auto* name : {"mobs_animal:cow", "mobs_animal:sheep_white"}) {
    Pasture world;
    world.set({5, 0, 5}, "default:dirt_with_grass");
    // The order to stand keeps the animal on the single grass node. With food at 7, this meal is
    // the eighth, which ends the round and puts food back to 0.
    const ObjectRef animal =
        world.put(name, {5, 1, 5}, R"(return {order = "stand", gotten = true, food = 7})");

    ASSERT_TRUE(world.wait_until([&] { return !mob(animal).gotten; }, 120)) << name;

    EXPECT_EQ(world.node_name({5, 0, 5}), "default:dirt");
    EXPECT_EQ(mob(animal).breeding.food, 0);
    EXPECT_THAT(animal.properties().mesh, Not(HasSubstr("shaved")));
  }
}

TEST(Sheep, OnlyItsOwnerDyesAndShearsIt) {
  Pasture world;
  const ObjectRef wild = world.put("mobs_animal:sheep_white", {2, 1, 1});
  // Returns what is left in the hand: an unchanged string means that the sheep refused the item.
  const auto use = [&](std::string_view item, ObjectRef sheep) {
    world.ann.hold(item);
    world.ann.rightclick(sheep);
    return world.ann.wielded_item().to_string();
  };
  EXPECT_EQ(use("dye:red", wild), "dye:red");
  EXPECT_EQ(use("mobs:shears", wild), "mobs:shears");

  // Dyeing replaces the sheep by one with another entity name, so no reference to the white pet is
  // kept and the green one is looked up afresh.
  EXPECT_EQ(use("dye:dark_green 2", world.put_pet("mobs_animal:sheep_white", {2, 1, 0})), "dye:dark_green");
  EXPECT_THAT(world.entities("mobs_animal:sheep_white"), ElementsAre(wild));
  const ObjectRef green = world.entities("mobs_animal:sheep_dark_green").at(0);

  EXPECT_EQ(use("mobs:shears", green), "mobs:shears 1 650");
  EXPECT_THAT(world.loot("wool:dark_green"), testing::AnyOf(1, 2, 3));
  EXPECT_EQ(green.properties().mesh, "mobs_sheep_shaved.b3d");
  // A shorn sheep takes neither shears nor dye, and the refused shears come back without wear.
  EXPECT_EQ(use("mobs:shears", green), "mobs:shears");
  EXPECT_EQ(use("dye:red", green), "dye:red");

  world.feed(green, "default:grass", 7);
  EXPECT_THAT(green.properties().textures, ElementsAre("mobs_sheep_dark_green.png"));
}

TEST(Sheep, StaysWithTheDyeWhenItsSuccessorCannotBeAdded) {
  Pasture world;
  // This red sheep removes itself while it is being activated, so the change of colour fails only
  // after the old sheep was clicked with the dye.
  world.mobs().register_mob(":mobs_animal:sheep_red",
                            {.after_activate = [](Mob& sheep, auto...) { sheep.object.remove(); }});
  const ObjectRef sheep = world.put_pet("mobs_animal:sheep_white", {2, 1, 0});

  world.ann.hold("dye:red");
  world.ann.rightclick(sheep);

  EXPECT_TRUE(sheep);
  EXPECT_EQ(world.ann.count("dye:red"), 1);
}

TEST(Dog, AWolfFedTwiceBecomesADogThatObeysAndGuards) {
  Pasture world;
  world.enclose({{-15, 1, -15}, {14, 1, 14}}, "default:stone", 3);
  // The cub eats as much as the adult below but stays a wolf. It has to go before the check that
  // no wolf is left.
  const ObjectRef cub = world.put("mobs_animal:wolf", {2, 1, 0}, "return {child = true}");
  world.feed(cub, "mobs:meat_raw", 2);
  ASSERT_TRUE(cub);
  cub.remove();
  world.feed(world.put("mobs_animal:wolf", {2, 1, 0}), "mobs:meat_raw", 2);
  EXPECT_THAT(world.entities("mobs_animal:wolf"), IsEmpty());
  const ObjectRef dog = world.entities("mobs_animal:dog").at(0);
  const auto is_at_heel = [&] { return distance(dog.pos(), world.ann.pos()) < 3; };

  // The value serves as both x and z, so ann jumps between (-4, -4) and (1, 1), about 7 nodes
  // apart. That is more than the 3 allowed at heel, and the dog must come each time.
  for (double x : {-4, 1, -4}) {
    world.ann.set_pos({x, 0.5, x});
    ASSERT_TRUE(world.wait_until(is_at_heel, 30)) << x;
  }

  world.ann.rightclick(dog);
  world.wait(1);
  const Vec3 post = dog.pos();
  world.wait(10);
  EXPECT_EQ(dog.pos(), post);

  world.ann.set_pos(post.raised(-0.01));
  world.ann.keys({.sneak = true});
  world.ann.rightclick(dog);
  EXPECT_EQ(mob(dog).order, MobOrder::free);
  // At midnight no sunlight can hurt the skeleton, so its end is the dog's work.
  world.set_time(0);
  const ObjectRef skeleton = world.put("mobs_monster:skeleton", {0, 1, 0});
  EXPECT_TRUE(world.wait_until([&] { return !skeleton; }, 20));
}

TEST(Bunny, TakesTheColourOfTheGroundOnceAndFleesFromStrangers) {
  Pasture world;
  world.set({3, 0, 0}, "default:snowblock");
  const ObjectRef white = world.put("mobs_animal:bunny", {3, 1, 0});
  const auto coat_on_stone = [&](std::string_view saved) {
    return world.put("mobs_animal:bunny", {-9, 1, 0}, saved).properties().textures;
  };

  // Without saved text the bunny takes its coat from the stone. With the white bunny's text it
  // must stay white on the same stone.
  EXPECT_THAT(coat_on_stone(""), ElementsAre("mobs_bunny_grey.png"));
  mob(white).lifetimer = MobDef::everlasting;
  EXPECT_THAT(coat_on_stone(mob(white).snapshot()), ElementsAre("mobs_bunny_white.png"));
  world.wait(4);
  EXPECT_GT(white.pos().x, 5);
}

TEST(Chicken, AdultsLayAboutAnEggInAThousandSeconds) {
  Pasture world;
  for (bool child : {true, false}) {
    // Both rounds share one world and its dropped eggs, so the chick, which must lay none, goes
    // first.
    Mob& hen = mob(world.put("mobs_animal:chicken", {9, 1, 9}));
    hen.breeding.child = child;
    // Calls the custom step directly, so no world time is needed: 50,000 seconds at one egg in
    // 1000 give 50. Chance spreads that by about 7, well within the 20 allowed.
    for (int second = 0; second < 50'000; ++second) hen.def.do_custom(hen, 1);
    EXPECT_NEAR(world.dropped("mobs:chicken_egg"), child ? 0 : 50, child ? 0 : 20);
  }
}

TEST(Chicken, ItsEggClockComesRoundEveryTenSecondsAtAnyStepLength) {
  Pasture world;
  Mob& hen = mob(world.put("mobs_animal:chicken", {9, 1, 9}));
  for (const double step : {0.05, 0.1, 0.2}) {
    // A step of 0.05 makes 200 calls. Their sum can miss 10 by a rounding error, and the clock
    // must still come round in that very call.
    for (int taken = 0; taken < std::lround(10 / step); ++taken) hen.def.do_custom(hen, step);
    // The egg timer is the chicken's only counter.
    EXPECT_NEAR(hen.counter(0), 0, 1e-6) << step;
  }
}

TEST(Chicken, SomeThrownEggsHatchForTheThrowerOrForNobody) {
  for (bool thrower_leaves : {false, true}) {
    Pasture world({}, {.multiplayer = true});
    world.join("bob").set_pos({-9, 0.5, 0});
    // Hatching is a matter of chance, so eggs are thrown until a chick appears, a hundred at most.
    for (int thrown = 0; thrown < 100 && world.entities("mobs_animal:chicken").empty(); ++thrown) {
      if (!world.ann) world.ann = world.join("ann");
      world.ann.hold("mobs:chicken_egg");
      world.ann.look(0, 20);
      world.ann.click();
      EXPECT_TRUE(world.ann.wielded_item().empty());
      // Ann leaves while the egg is in the air and joins again for the next throw. The chick is
      // tame even then, but has no owner.
      if (thrower_leaves) world.ann.leave();
      world.wait(0.5);
    }

    const Mob& chick = mob(world.entities("mobs_animal:chicken").at(0));
    EXPECT_TRUE(chick.breeding.child && chick.tamed);
    EXPECT_EQ(chick.owner, thrower_leaves ? "" : "ann");
  }
}

}  // namespace
}  // namespace loam
