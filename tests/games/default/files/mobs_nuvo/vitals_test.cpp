/*
 * Hurts mobs and checks the health, push, weapon wear, name tag and drops that follow. Except for
 * the pig in lava, a mob is hit with a punch built by the test or with ann's own click, and the
 * world is stepped where an effect needs time to end. Wear falls on the item that ann holds, while
 * the damage groups of a built punch are given apart from it.
 */
#include "tests/games/default/files/mobs_nuvo/pasture.h"

namespace loam {
namespace {

// time is the seconds since the puncher's last punch, measured against an interval of 1. The
// direction is +x, which is why a push shows up in velocity().x.
Punch blow(ObjectRef puncher, double time, Groups damage = {{"fleshy", 4}}) {
  return {puncher, time, ToolCapabilities{.full_punch_interval = 1, .damage_groups = std::move(damage)},
          Vec3{1, 0, 0}};
}

TEST(MobVitals, APunchDependsOnTimingArmorAndImmunity) {
  struct Case {
    MobDef def;
    double time, health, push;
    int wear = 120;
  };
  // A full punch takes 4 of 10 health and pushes with 4. At half the interval it takes 4 * 0.5 = 2
  // and doesn't push, and armor 50 halves both. An immune_to entry for the weapon goes before
  // "all", so the sword does 5 in the seventh row; in the eighth only "all" fits, and its -3 heals
  // to 13, above the starting health. Healing and a do_punch that returns false spare the weapon.
  const Case cases[] = {
      {{}, 1, 6, 4},
      {{}, 0.5, 8, 0},
      {{}, 0, 10, 0},
      {{.armor = 50}, 1, 8, 2},
      {{.knock_back = false}, 1, 6, 0},
      {{.immune_to = {{"default:sword_steel"}}}, 1, 10, 0},
      {{.immune_to = {{"all"}, {"default:sword_steel", 5}}}, 1, 5, 5},
      {{.immune_to = {{"default:stick", 5}, {"all", -3}}}, 1, 13, 0, 0},
      {{.do_punch = [](Mob&, const Punch&) { return false; }}, 1, 10, 0, 0},
  };
  Pasture::Kinds kinds;
  for (const Case& c : cases) kinds.emplace_back(cat("test:dummy", kinds.size()), c.def);
  Pasture world(kinds);

  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const ObjectRef dummy = world.put(kinds[i].first, {2, 1, 0}, "return {health = 10}");
    world.ann.hold("default:sword_steel");
    dummy.punch(blow(world.ann, cases[i].time));
    EXPECT_EQ(health(dummy), cases[i].health) << i;
    EXPECT_EQ(dummy.velocity().x, cases[i].push) << i;
    EXPECT_EQ(world.ann.wielded_item().wear(), cases[i].wear) << i;
  }
}

TEST(MobVitals, AKnockedBackMobPausesForAQuarterSecond) {
  int customs = 0;
  Pasture world({{"test:dummy", {.order = MobOrder::stand, .do_custom = [&customs](Mob&, double) {
                                   ++customs;
                                   return true;
                                 }}}});
  const ObjectRef dummy = world.put("test:dummy", {2, 1, 0});
  world.step();

  dummy.punch(blow(world.ann, 1));
  // The count starts anew after the punch. Five steps of 0.05 seconds make up the pause, so
  // do_custom runs again in the sixth.
  customs = 0;
  world.step(5);
  EXPECT_EQ(customs, 0);
  world.step();
  EXPECT_EQ(customs, 1);
}

TEST(MobVitals, APlayerWhoPunchesOnceEveryFullIntervalHitsFullyEachTime) {
  Pasture world(
      {{"test:dummy",
        {.order = MobOrder::stand, .passive = true, .hp_min = 100, .hp_max = 100, .knock_back = false}}});
  const ObjectRef dummy = world.put("test:dummy", {2, 1, 0});
  world.ann.hold("default:sword_steel");

  for (int punch = 0; punch < 8; ++punch) {
    const double before = health(dummy);
    world.ann.click(dummy);
    EXPECT_EQ(before - health(dummy), 6) << punch;
    world.wait(0.8);
  }
}

TEST(MobVitals, ASlowerWeaponWearsMore) {
  Pasture world;
  world.ann.hold("default:sword_steel");

  world.put("mobs_animal:cow", {2, 1, 0})
      .punch({world.ann, 1.0, ToolCapabilities{.full_punch_interval = 1.4}});

  // Wear grows with the full punch interval: 120 at 1 second, as in the first test, times 1.4
  // gives 168.
  EXPECT_EQ(world.ann.wielded_item().wear(), 168);
}

TEST(MobVitals, AHurtMobFlashesAndShowsItsHealthForTwoPasses) {
  Pasture world(
      {{"test:dummy",
        {.order = MobOrder::stand, .passive = true, .hp_min = 20, .hp_max = 20, .nametag = "Bob"}}});
  const ObjectRef dummy = world.put("test:dummy", {2, 1, 0});

  // The health left is 16, 15, 10 and 5 of 20, which puts 75, 50 and 25 percent already in the
  // lower color.
  for (const auto& [damage, color] :
       {std::pair{4, "#00FF00"}, {1, "#FFFF00"}, {5, "#FF6600"}, {5, "#FF0000"}}) {
    dummy.punch(fleshy_punch(world.ann, damage));
    EXPECT_EQ(dummy.properties().nametag_color, color);
  }
  world.wait(0.3);
  EXPECT_EQ(dummy.texture_mod(), "^[colorize:#ff000085");
  // By 1.5 seconds the flash is over but the health still shows; by 2.5 the real name is back.
  world.wait(1.2);
  EXPECT_EQ(dummy.properties().nametag, "Health: 5 / 20");
  EXPECT_EQ(dummy.texture_mod(), "");
  world.wait(1);
  EXPECT_EQ(dummy.properties().nametag, "Bob");
  EXPECT_THAT(world.seen.bursts, IsEmpty());
}

TEST(MobVitals, TheBloodAndHealthSettingsMeanTheOppositeOfTheirNames) {
  Pasture world(
      {},
      {.settings = {{"mobs_disable_blood", "true"}, {"mob_show_health", "true"}, {"creative_mode", "true"}}});
  const ObjectRef cow = world.put("mobs_animal:cow", {2, 1, 0});
  world.ann.hold("default:sword_steel");

  cow.punch(blow(world.ann, 1));

  ASSERT_THAT(world.seen.bursts, SizeIs(1));
  EXPECT_EQ(world.seen.bursts[0].texture, "mobs_blood.png");
  EXPECT_EQ(cow.properties().nametag, "");
  EXPECT_EQ(world.ann.wielded_item().wear(), 0);
}

TEST(MobVitals, DropsDependOnWhoKilledItAndHow) {
  Pasture world({{"test:boar",
                  {.drops = {{"mobs:meat_raw", 1, 2, 2}, {"mobs:leather"}, {"default:bone", 1, 0, 5000}}}}});
  const auto kill = [&](ObjectRef boar, ObjectRef killer, Groups damage) {
    for (ObjectRef item : world.entities("__builtin:item")) item.remove();
    boar.punch(blow(killer, 1, std::move(damage)));
    EXPECT_FALSE(boar);
    return std::array{world.dropped("mobs:meat_raw"), world.dropped("mobs:meat"),
                      world.dropped("mobs:leather"), std::min(1, world.dropped("default:bone"))};
  };

  EXPECT_THAT(kill(world.put("test:boar", {9, 1, 0}), world.ann, {{"fleshy", 10}}), ElementsAre(2, 0, 1, 1));
  EXPECT_THAT(kill(world.put("test:boar", {9, 1, 0}), {}, {{"fleshy", 10}, {"fire", 1}}),
              ElementsAre(0, 2, 1, 0));
  EXPECT_THAT(kill(world.put("test:boar", {9, 1, 0}, "return {child = true}"), world.ann, {{"fleshy", 10}}),
              ElementsAre(0, 0, 0, 0));
}

TEST(MobVitals, APigThatDiesInLavaDropsCookedPork) {
  Pasture world;
  world.enclose({{9, 1, 9}, {9, 1, 9}}, "default:stone", 3);
  // enclose fills the cell with air, so the lava has to come after it.
  world.set({9, 1, 9}, "default:lava_source");
  const ObjectRef pig = world.put("mobs_animal:pig", {9, 1, 9});

  ASSERT_TRUE(world.wait_until([&] { return !pig; }, 4));

  EXPECT_GE(world.dropped("mobs:pork"), 1);
  EXPECT_EQ(world.dropped("mobs:pork_raw"), 0);
}

TEST(MobVitals, ADyingMobDropsOnceAndNeverComesBack) {
  Pasture world({{"test:actor",
                  {.hp_min = 10, .drops = {{"default:bone"}}, .animation = {.clips = {{"die", {0, 45}}}}}}});
  const ObjectRef actor = world.put_pet("test:actor", {9, 1, 0});

  actor.punch(fleshy_punch(world.ann, 10));
  world.wait(2.5);
  // The die clip is still playing, so the mob exists and can be hit, but this must not bring a
  // second bone.
  actor.punch(fleshy_punch(world.ann, 10));

  EXPECT_EQ(actor.animation().name, "die");
  EXPECT_FALSE(world.put("test:actor", {9, 1, 0}, mob(actor).snapshot()));
  world.wait(0.6);
  EXPECT_FALSE(actor);
  EXPECT_EQ(world.dropped("default:bone"), 1);
}

TEST(MobVitals, ARuneShieldsATamedMobOnProtectedLand) {
  Pasture world;
  const ObjectRef cow = world.put("mobs_animal:cow", {2, 1, 0}, "return {health = 10}");
  world.ann.hold("mobs:protector 2");

  // Only the second of these three clicks uses up a rune: the first meets an untamed cow and the
  // third one already protected, which leaves 1 of 2.
  world.ann.rightclick(cow);
  mob(cow).tame_for("ann");
  world.ann.rightclick(cow);
  world.ann.rightclick(cow);
  cow.punch(fleshy_punch(world.ann, 1));
  // The shield counts on protected land alone: the punch before takes 1 of 10 health, the same
  // punch after takes none.
  world.protect_everything();
  cow.punch(fleshy_punch(world.ann, 1));

  EXPECT_THAT(world.ann.chat(),
              testing::IsSupersetOf({"Not tamed!", "Already protected!", "Mob has been protected!"}));
  EXPECT_EQ(world.ann.count("mobs:protector"), 1);
  EXPECT_EQ(health(cow), 9);
}

}  // namespace
}  // namespace loam
