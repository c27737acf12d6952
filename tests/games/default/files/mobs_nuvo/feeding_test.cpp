/*
 * Feeds, leads, breeds and names animals by hand and checks what each meal or click changes. Meals
 * add up in the mob from one feed call to the next, so the amounts and their order decide when it
 * becomes tame, ready to breed or grown up.
 */
#include "tests/games/default/files/mobs_nuvo/pasture.h"

namespace loam {
namespace {

TEST(MobFeeding, MealsHealAndAFullRoundTamesForTheFirstFeeder) {
  Pasture world({}, {.multiplayer = true});
  const ObjectRef kitten = world.put("mobs_animal:kitten", {2, 1, 0}, "return {health = 1}");

  world.feed(kitten, "default:apple", 4);
  // A kitten does not eat apples, so all four are still there.
  EXPECT_EQ(world.ann.count("default:apple"), 4);
  world.feed(kitten, "default:fish_raw", 3);
  EXPECT_FALSE(mob(kitten).tamed);
  world.feed(kitten, "default:fish_raw", 1);
  // From here on world.ann is bob's player. His four fish are eaten too, but they do not make him
  // the owner.
  world.ann = world.join("bob");
  world.feed(kitten, "default:fish_raw", 4);

  EXPECT_EQ(mob(kitten).owner, "ann");
  EXPECT_EQ(world.ann.count("default:fish_raw"), 0);
  const auto& heard = world.seen.chats["ann"];
  // Meals go on after the kitten is healthy, yet the message must not be repeated.
  EXPECT_EQ(std::ranges::count(heard, "kitten at full health (10)"), 1);
  EXPECT_THAT(heard, Contains("kitten has been tamed!"));
}

TEST(MobFeeding, AnAnimalFollowsItsFoodWhileItIsHeld) {
  Pasture world;
  const ObjectRef cow = world.put("mobs_animal:cow", {6, 1, 0});
  world.ann.hold("default:grass");

  EXPECT_TRUE(world.wait_until([&] { return distance(cow.pos(), world.ann.pos()) < 2; }, 30));
  EXPECT_EQ(mob(cow).following.leader, world.ann);

  world.ann.hold("default:stick");
  world.wait(1);
  EXPECT_FALSE(mob(cow).following.leader);
}

TEST(MobBreeding, TwoOfAKindHaveOneChildWhichGrowsUpSoonerWhenFed) {
  Pasture world;
  world.enclose({{-2, 1, -2}, {2, 1, 2}}, "default:stone", 3);
  // The two sheep may pair in spite of their colours, while the cow has no partner of its kind and
  // must stay alone.
  for (const auto* name : {"sheep_black", "sheep_dark_grey", "cow"}) {
    world.feed(world.put_pet(cat("mobs_animal:", name), {2, 1, 0}), "default:grass", 8);
  }

  world.wait(20);

  EXPECT_THAT(world.entities("mobs_animal:cow"), SizeIs(1));
  EXPECT_THAT(world.entities("mobs_animal:sheep_dark_grey"), SizeIs(1));
  ASSERT_THAT(world.entities("mobs_animal:sheep_black"), SizeIs(2));
  const ObjectRef lamb = world.entities("mobs_animal:sheep_black")[1];
  EXPECT_EQ(lamb.properties().visual_size, (Vec2{0.5, 0.5}));
  EXPECT_EQ(mob(lamb).owner, "ann");

  // Eleven meals shorten the childhood but do not end it: the lamb is still small after two
  // seconds and grown within eight more.
  world.feed(lamb, "default:grass", 11);
  world.wait(2);
  EXPECT_TRUE(mob(lamb).breeding.child);
  ASSERT_TRUE(world.wait_until([&] { return !mob(lamb).breeding.child; }, 8));
  EXPECT_EQ(lamb.properties().visual_size, (Vec2{1, 1}));
  world.step();
  // The floor ends at 0.5, and the larger body must not have sunk into it.
  EXPECT_GE(feet(lamb), 0.5);
  EXPECT_FALSE(mob(lamb).breeding.horny);
}

TEST(MobNaming, OnlyTheOwnerNamesAndPaysFromWhatIsHeldNow) {
  Pasture world;
  const ObjectRef wild = world.put("mobs_animal:pig", {2, 1, 1}),
                  pet = world.put_pet("mobs_animal:pig", {2, 1, 0});
  world.ann.hold("mobs:nametag 9");
  world.ann.rightclick(wild);
  EXPECT_FALSE(world.ann.client().open_form());

  // A hurt mob can show its health in the nametag. After three seconds the new name must be what
  // stands there.
  pet.punch(fleshy_punch(world.ann, 1));
  world.ann.rightclick(pet);
  // The stack changes while the form is open. Payment comes from the two tags held now, which
  // leaves one.
  world.ann.hold("mobs:nametag 2");
  // The first 63 characters take one byte each and é takes two in UTF-8, so the name must be cut
  // before the first é and not inside it.
  world.ann.send_fields({{"name", "];" + std::string(61, 'a') + "ééé"}});
  world.wait(3);

  EXPECT_EQ(pet.properties().nametag, "];" + std::string(61, 'a'));
  EXPECT_EQ(world.ann.count("mobs:nametag"), 1);
  world.ann.rightclick(pet);
  EXPECT_EQ(world.seen.forms.back().name, "mobs_nametag");
  // Without the escapes, the name would break out of its field in the form.
  EXPECT_THAT(world.seen.forms.back().layout, HasSubstr("\\]\\;aaa"));
}

}  // namespace
}  // namespace loam
