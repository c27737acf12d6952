/*
 * Moves a player through small terrains with simulated keys and checks where she ends up and what
 * it costs her in health and breath. Each fixture test gets a world of its own. The helpers walk,
 * top_of_jump and damage_of_fall put her back at start first, so a test can measure several times,
 * while its changes to terrain, look and settings add up. The last two tests do without a world
 * and drive PlayerStore on an in-memory database.
 */
#include "engine/objects/player_store.h"
#include "tests/engine/objects/probe.h"

namespace loam {
namespace {

void register_terrain(Builtin& builtin) {
  builtin.register_node("test:ladder", {.walkable = false, .climbable = true});
  builtin.register_node("test:thorns", {.walkable = false, .damage_per_second = 3});
  builtin.register_node("test:ice", {.groups = {{"slippery", 3}}});
  builtin.register_node("test:straw", {.groups = {{"fall_damage_add_percent", -50}}});
  builtin.register_node("test:mud", {.groups = {{"speed", -25}, {"disable_jump", 1}}});
  builtin.register_node("test:water",
                        {.walkable = false,
                         .liquid = {LiquidType::source, "test:water", "test:water", 1, false, 0},
                         .drowning = 1});
}

class Players : public testing::Test {
 protected:
  /// How far the keys take Ann from the middle of the floor in one second.
  Vec3 walk(const Controls& keys) {
    // The step without keys comes before the measured second, but any movement in it counts in the
    // result too.
    ann.set_pos(start);
    ann.keys({});
    world.step();
    ann.keys(keys);
    world.wait(1);
    return ann.pos() - start;
  }

  double top_of_jump() {
    ann.set_pos(start);
    ann.keys({.jump = true});
    world.step();
    // The key is down for a single step. The loop reads the height before each of its 25 steps and
    // keeps the highest, which stays 0 if she never rises.
    ann.keys({});
    double top = 0;
    for (int step = 0; step < 25; ++step, world.step()) top = std::max(top, ann.pos().y - start.y);
    return top;
  }

  int damage_of_fall(double height) {
    // Starting from full health makes the loss equal to the damage, which therefore cannot exceed
    // player_max_hp.
    ann.set_hp(player_max_hp);
    ann.set_pos(start.raised(height));
    world.wait(3);
    return player_max_hp - ann.hp();
  }

  const Vec3 start{0, 0.5, 0};
  const Box ground{{-8, 0, -8}, {8, 0, 8}};
  World world{probe_world(register_terrain)};
  TestPlayer ann = world.join("ann");
};

TEST_F(Players, WalkWhereTheKeysAndTheLookSay) {
  EXPECT_LT(distance(walk({.up = true}), {0, 0, 4}), 1e-6);
  EXPECT_LT(distance(walk({.right = true}), {4, 0, 0}), 1e-6);
  EXPECT_NEAR(walk({.down = true, .left = true}).length(), 4, 1e-6);
  EXPECT_LT(walk({.up = true, .sneak = true}).z, 2);
  // Yaw 90 turns forward to -x. The pitch of 45 takes nothing from the 4 nodes a second, which the
  // factor doubles to 8.
  ann.look(90, 45);
  ann.set_movement_factors({.speed = 2});
  EXPECT_LT(distance(walk({.up = true}), {-8, 0, 0}), 1e-6);
}

TEST_F(Players, JumpOntoOneNodeButNotOntoAWall) {
  EXPECT_NEAR(top_of_jump(), 1.2, 0.1);
  // The wall's box ends 1.5 above the floor, more than a jump of about 1.2 can clear. The floor
  // nodes that replace it below are only 1 high.
  world.set({0, 1, 2}, "test:wall");
  EXPECT_LT(walk({.up = true, .jump = true}).z, 2);
  world.fill({{0, 1, 2}, {0, 1, 6}}, "test:floor");
  EXPECT_GT(walk({.up = true, .jump = true}).z, 3);
  EXPECT_GE(ann.pos().y, 1.5);
}

TEST_F(Players, HoldAtAnEdgeWhileTheySneak) {
  // The floor now ends at z = 0.5. A sneaking player may pass that line with her middle but must
  // not sink at all; the same walk without sneaking falls.
  world.fill({{-3, 0, 1}, {3, 0, 5}}, "air");
  EXPECT_EQ(walk({.up = true, .sneak = true}).y, 0);
  EXPECT_GT(ann.pos().z, 0.5);
  EXPECT_LT(walk({.up = true}).y, -1);
}

TEST_F(Players, AreSlowedByMudAndSlideOnIce) {
  world.fill(ground, "test:mud");
  // The speed group takes off 25 percent: 4 * 0.75 = 3.
  EXPECT_NEAR(walk({.up = true}).z, 3, 1e-6);
  EXPECT_EQ(top_of_jump(), 0);

  world.fill(ground, "test:ice");
  const double run = walk({.up = true}).z;
  EXPECT_LT(run, 3);
  // The keys are still down when walk returns. Once released, she must slide on by more than a
  // node and then come to a full stop, with a velocity of exactly zero.
  ann.keys({});
  world.wait(2);
  EXPECT_GT(ann.pos().z, run + 1);
  EXPECT_EQ(ann.velocity(), Vec3{});
}

TEST_F(Players, HangOnLaddersAndSinkInWater) {
  for (const auto& [medium, sinks] : {std::pair{"test:ladder", false}, {"test:water", true}}) {
    world.fill({{0, 1, 0}, {0, 8, 0}}, medium);
    const double risen = walk({.jump = true}).y;
    EXPECT_GT(risen, 2) << medium;
    ann.keys({});
    world.wait(1);
    // The flag counts as 0 or 1 node: she keeps her height on the ladder and loses about one node
    // in water within the second.
    EXPECT_NEAR(ann.pos().y - start.y, risen - sinks, 0.3) << medium;
  }
}

TEST_F(Players, AreHurtByFallsUnlessSomethingBreaksThem) {
  EXPECT_EQ(damage_of_fall(3), 0);
  EXPECT_EQ(damage_of_fall(11), 8);
  // Straw adds -50 percent to the damage, so the 8 of the same fall becomes 4.
  world.set({0, 0, 0}, "test:straw");
  EXPECT_EQ(damage_of_fall(11), 4);
  world.set({0, 1, 0}, "test:water");
  // The water is one node deep and is met at a different speed from each height, yet it must take
  // away the whole damage each time.
  for (double height : {20, 21, 22}) EXPECT_EQ(damage_of_fall(height), 0);
}

TEST_F(Players, SurviveNoArithmeticOfAnAbsurdGravity) {
  // A double ends near 1.8e308, so merely doubling this gravity overflows to infinity. The fall
  // must still cost exactly the full health.
  ASSERT_TRUE(world.engine().settings.set("movement_gravity", "1e308"));
  EXPECT_EQ(damage_of_fall(2), player_max_hp);
}

TEST_F(Players, RunOutOfBreathThenDrownAndRecoverInTheAir) {
  world.fill({{0, 1, 0}, {0, 2, 0}}, "test:water");
  world.wait(20);
  EXPECT_EQ(ann.breath(), 1);
  EXPECT_EQ(ann.hp(), 20);
  // Breath is down to 1 with health untouched, so the loss begins only now: two hits of 1, the
  // water's drowning value, in four seconds.
  world.wait(4);
  EXPECT_EQ(ann.hp(), 18);

  // The lower node stays water. Air in the upper one is enough to bring the breath back.
  world.set({0, 2, 0}, "air");
  world.wait(6);
  EXPECT_EQ(ann.breath(), player_max_breath);
}

TEST_F(Players, AreHurtEachSecondByThornsUnlessDamageIsOff) {
  world.set({0, 2, 0}, "test:thorns");
  world.wait(2);
  EXPECT_EQ(ann.hp(), 14);

  world.engine().settings.set("enable_damage", "false");
  world.wait(2);
  // With damage off, lowering the health directly is ignored as well, while raising it still works
  // and stops at 20.
  ann.set_hp(1);
  EXPECT_EQ(ann.hp(), 14);
  ann.set_hp(99);
  EXPECT_EQ(ann.hp(), 20);
}

TEST_F(Players, DieOnceAndThenNeitherWalkNorHeal) {
  int deaths = 0;
  std::vector<int> hp_seen_by_chain;
  world.builtin().register_on_dieplayer([&](Player) { ++deaths; });
  // The first call sees 20 and doubles -3 to -6, leaving 14. The second sees 14 and kills the
  // player from inside the handler, which calls it a third time, still at 14. When the second call
  // then returns its own change, the player is already dead and must not die again.
  world.builtin().register_on_player_hpchange([&](Player player, int change) {
    hp_seen_by_chain.push_back(player.hp());
    if (hp_seen_by_chain.size() == 2) player.set_hp(0);
    return HpChange{change * 2};
  });
  ann.keys({.up = true});
  ann.set_hp(17);
  ann.set_hp(1);
  // Healing the dead neither changes the health nor reaches the handler, which is why just three
  // values are recorded.
  ann.set_hp(10);
  world.wait(1);

  EXPECT_THAT(hp_seen_by_chain, ElementsAre(20, 14, 14));
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(ann.hp(), 0);
  EXPECT_EQ(ann.pos(), start);
}

TEST_F(Players, FindEverythingAsTheyLeftIt) {
  ann.set_pos({3, 0.5, 4});
  ann.look(90, -30);
  ann.set_hp(13);
  ann.set_breath(4);
  ann.set_wield_index(2);
  ann.hold("test:slab 5");
  ann.set_attribute("motto", "two\nlines");
  const Vec3 look = ann.look_dir();
  const Inventory old_inventory = ann.inventory();
  ann.leave();

  // A handle belongs to one stay in the world, not to the name: the old player and inventory
  // handles stay dead although ann is back.
  world.join("ann");
  EXPECT_FALSE(ann);
  EXPECT_EQ(old_inventory.size("main"), 0);
  world.restart();
  const Player back = world.join_with_kit("ann");
  EXPECT_EQ(back.pos(), (Vec3{3, 0.5, 4}));
  EXPECT_EQ(back.look_dir(), look);
  EXPECT_EQ(back.hp(), 13);
  EXPECT_EQ(back.breath(), 4);
  EXPECT_EQ(back.wielded_item().to_string(), "test:slab 5");
  EXPECT_EQ(back.attribute("motto"), "two\nlines");
}

TEST(PlayerStore, ADamagedPlayerIsNotTakenForANewOne) {
  const ItemTypes types;
  const auto database = Database::in_memory();
  Database::Transaction damage(*database);
  damage.write(NameTable::players, "ann", "rubbish");
  damage.commit();
  // A record that cannot be read must throw, so that it differs from a name without a record.
  EXPECT_THROW(PlayerStore(types, *database).load("ann"), Error);
}

// A save compares each player with what it last stored rather than with the database, so what it keeps of
// that must follow every save: the third save here differs from the second alone.
TEST(PlayerStore, APlayerWhoGoesBackToAnEarlierStateIsStoredSo) {
  const ItemTypes types;
  const auto database = Database::in_memory();
  PlayerStore store(types, *database);
  const auto save_at = [&](Vec3 pos) {
    store.put("ann", {.pos = pos});
    Database::Transaction transaction(*database);
    store.write_changes(transaction);
    transaction.commit();
    // This comes after the commit, since from here on the store takes what it wrote as the state
    // to compare with.
    store.changes_saved();
  };

  for (const Vec3 pos : {Vec3{1, 2, 3}, Vec3{4, 5, 6}, Vec3{1, 2, 3}}) save_at(pos);

  // A new store has nothing in memory, so this reads what really reached the database.
  EXPECT_EQ(PlayerStore(types, *database).load("ann")->pos, (Vec3{1, 2, 3}));
}

}  // namespace
}  // namespace loam
