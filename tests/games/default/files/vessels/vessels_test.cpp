/*
 * Moves items between a player's inventory and a potion shelf, and crafts and places glass
 * bottles. The shelf filters what is put in, refuses to be dug while it holds something and logs
 * each kind of move, so its tests go through a client's moves rather than filling the inventory
 * directly.
 */
#include "tests/world.h"

namespace loam {
namespace {

constexpr NodePos shelf{0, 1, 2};

TestPlayer beside_a_shelf(World& world) {
  auto ann = world.join("ann");
  ann.place("vessels:shelf", shelf);
  return ann;
}

TEST(PotionShelf, TakesOnlyVesselsAndCannotBeDugWhileItHoldsOne) {
  World world;
  auto ann = beside_a_shelf(world);

  ann.hold("default:stone");
  EXPECT_FALSE(ann.client().move(own_slot("main", 0), {shelf, "vessels"}));
  ann.hold("elixo:regen");
  ann.move(own_slot("main", 0), {shelf, "vessels"});
  // This dig must fail, or the shelf would vanish with the bottle in it. Once the bottle is taken
  // out below, the same dig succeeds.
  ann.dig(shelf);
  EXPECT_EQ(world.node_name(shelf), "vessels:shelf");

  ann.move({shelf, "vessels", 0}, own_slot("main", 1));
  ann.dig(shelf);
  EXPECT_EQ(world.dropped("vessels:shelf"), 1);
}

TEST(PotionShelf, LogsEveryChangeAndABlastGivesItsBottlesAndItself) {
  World world;
  auto ann = beside_a_shelf(world);
  ann.hold("vessels:glass_bottle 3");
  ann.move(own_slot("main", 0), {shelf, "vessels", 4});
  ann.move({shelf, "vessels", 4}, {shelf, "vessels", 5});
  // Takes one of the three bottles, which leaves the two that the blast hands back.
  ann.move({shelf, "vessels", 5}, own_slot("main", 1), 1);
  EXPECT_THAT(world.seen.log, Contains("ann moves stuff to vessels shelf at (0,1,2)"));
  EXPECT_THAT(world.seen.log, Contains("ann moves stuff in vessels shelf at (0,1,2)"));
  EXPECT_THAT(world.seen.log, Contains("ann takes stuff from vessels shelf at (0,1,2)"));

  // The blast handler is called without an explosion. It returns the drops to its caller and
  // removes the node itself.
  const std::vector<ItemStack> drops = world.map().def_at(shelf).on_blast(shelf);
  EXPECT_THAT(drops, ElementsAre(world.stack("vessels:glass_bottle 2"), world.stack("vessels:shelf")));
  EXPECT_EQ(world.node_name(shelf), "air");
}

TEST(GlassBottle, ComesFromAVOfGlassAndStandsLooseOnTheGround) {
  World world;
  auto ann = world.join("ann");
  EXPECT_EQ(ann.craft({{"default:glass", "", "default:glass"}, {"", "default:glass", ""}}).to_string(),
            "vessels:glass_bottle 4");
  const std::vector<std::string> planks(3, "default:wood"), bottles(3, "vessels:glass_bottle");
  EXPECT_EQ(ann.craft({planks, bottles, planks}).to_string(), "vessels:shelf");

  ann.place("default:dirt", {0, 1, 2});
  ann.place("vessels:glass_bottle", {0, 2, 2});
  EXPECT_FALSE(world.map().def_at({0, 2, 2}).walkable);
  // Digging the dirt takes away the bottle's support, so it falls off as an item.
  ann.dig({0, 1, 2});
  EXPECT_EQ(world.node_name({0, 2, 2}), "air");
  EXPECT_EQ(world.dropped("vessels:glass_bottle"), 1);
}

}  // namespace
}  // namespace loam
