/*
 * Checks how monsters depend on the time of day and on water, by setting the clock or the nodes
 * and then waiting for harm, targets or death.
 */
#include "tests/games/default/files/mobs_nuvo/pasture.h"

namespace loam {
namespace {

TEST(Zombie, HuntsAPlayerUpAStairByNightAndBurnsAtDawn) {
  Pasture world;
  world.set_time(0);
  world.fill({{-2, 1, -2}, {2, 1, 2}}, "default:stone");
  world.ann.set_pos({0, 1.5, 0});
  const ObjectRef zombie = world.put("mobs_monster:zombie", {6, 1, 0}, "return {health = 5}");

  ASSERT_TRUE(world.wait_until([&] { return world.ann.hp() < 20; }, 15));
  // Read in the step of the first blow, which takes 2 of 20 points.
  EXPECT_EQ(world.ann.hp(), 18);
  EXPECT_EQ(health(zombie), 5);

  world.set_time(0.3);
  world.wait(3);
  // Three seconds of daylight must leave the zombie alive but hurt, with its health shown above
  // it.
  EXPECT_THAT(zombie.properties().nametag, StartsWith("Health: "));
  ASSERT_TRUE(world.wait_until([&] { return !zombie; }, 3));
  EXPECT_GE(world.loot("mobs:rotten_flesh"), 1);
}

TEST(Spider, HuntsOnlyByNightWhileASmallOneOnlyFightsBack) {
  Pasture world;
  // Both spiders are told to stand, so only their choice of a target is at stake.
  const ObjectRef spider = world.put("mobs_monster:spider", {5, 1, 0}, R"(return {order = "stand"})");
  const ObjectRef small = world.put("mobs_monster:small_spider", {2, 1, 0}, R"(return {order = "stand"})");

  world.wait(5);
  EXPECT_FALSE(mob(spider).targets.target);
  world.set_time(0.9);
  world.wait(5);
  EXPECT_EQ(mob(spider).targets.target, world.ann);
  EXPECT_FALSE(mob(small).targets.target);

  world.ann.click(small);
  EXPECT_EQ(mob(small).targets.target, world.ann);
}

TEST(Spider, DrownsInWater) {
  Pasture world;
  world.enclose({{8, 1, 8}, {10, 1, 10}}, "default:stone", 3);
  // The water fills just the walled space, three nodes deep, so neither it nor the spider can get
  // away.
  world.fill({{8, 1, 8}, {10, 3, 10}}, "default:water_source");
  const ObjectRef spider = world.put("mobs_monster:spider", {9, 2, 9}, "return {health = 20}");

  world.wait(3.5);

  EXPECT_EQ(health(spider), 5);
}

}  // namespace
}  // namespace loam
