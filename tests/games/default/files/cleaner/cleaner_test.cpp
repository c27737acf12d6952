/*
 * Checks that things whose definitions are gone get removed: items when a player joins, nodes and
 * entities in timed passes around players. Items and nodes simply use names that no one registers,
 * while the entity has to be registered, spawned and then left out at a restart. The timed tests
 * wait slightly longer than the interval, and the last one calls run_pass itself so that exactly
 * one pass happens.
 */
#include "games/default/files/cleaner/cleaner.h"

#include "tests/world.h"

namespace loam {
namespace {

TEST(Cleaner, AJoiningPlayerLosesUnknownItemsAndAir) {
  World world;
  auto ann = world.join("ann");
  for (const char* item : {"gone:thing 3", "air", "WPick"}) ann.give(item);
  // The inventory is cleaned on joining, so ann has to leave and come back after the items were
  // given.
  ann.leave();

  const Inventory inventory = world.join("ann").inventory();

  EXPECT_TRUE(inventory.stack("main", 0).empty());
  EXPECT_TRUE(inventory.stack("main", 1).empty());
  // The old name WPick is an alias, not an unknown item, so it survives in the third slot as the
  // wooden pick.
  EXPECT_EQ(inventory.stack("main", 2).name(), "default:pick_wood");
}

TEST(Cleaner, UnknownNodesGoFromAroundAPlayerPassAfterPass) {
  for (const auto& [platform, corner, interval] :
       {std::tuple{"Linux", NodePos{8, 5, -8}, 2}, {"iOS", {4, 3, -4}, 3}}) {
    World world({.platform = platform});
    world.join("ann");
    const Box around = Box::around(corner, 1);
    for (int pass = 0; pass < 2; ++pass) {
      // Filling the box again before the second wait shows that cleaning repeats.
      world.fill(around, "gone:block");
      world.wait(interval + 0.1);
      // The box holds 27 nodes and a pass reaches just 8 of them, so this fails if a pass covers
      // more or less than it should.
      EXPECT_EQ(world.count(around, "air"), 8) << platform;
    }
  }
}

TEST(Cleaner, UnknownEntitiesGoWhenTheyAreNearAScanPoint) {
  bool registered = true;
  World world({.load = [&](Game& game) {
    if (registered) game.builtin.register_entity<Entity>("test:relic", {});
  }});
  world.join("ann");
  const Vec3 caught{8.4, 2.5, 0}, too_far{8.6, 2.5, 3}, between_points{3.4, 2.9, 0};
  for (const Vec3 pos : {caught, too_far, between_points})
    world.engine().objects.add_entity(pos, "test:relic");
  world.builtin().spawn_item({6, 1, 6}, "default:stick");
  // The load callback holds the flag by reference, so after the restart the saved relics have no
  // registered type.
  world.restart([&] { registered = false; });
  world.join("ann");

  world.wait(2.1);

  std::vector<Vec3> left;
  for (const ObjectRef relic : world.entities("test:relic")) left.push_back(relic.pos());
  EXPECT_THAT(left, UnorderedElementsAre(too_far, between_points));
  // The stick is an entity too, but a known one, and has to stay.
  EXPECT_EQ(world.dropped("default:stick"), 1);
}

TEST(Cleaner, APassEndsAtTheEdgeOfTheMap) {
  World world({.multiplayer = true});
  auto ann = world.join("ann");
  world.join("bob");
  const NodePos inland{map_limit - 5, 1, 0}, near_bob{2, 1, 2};
  for (const NodePos pos : {inland, near_bob}) world.set(pos, "gone:block");
  ann.set_pos({map_limit - 2, 1, 0});

  world.module<Cleaner>().run_pass();

  EXPECT_EQ(world.node_name(inland), "air");
  // One call serves ann's surroundings and leaves bob's block alone, even though part of the area
  // around ann lies beyond the map.
  EXPECT_EQ(world.node_name(near_bob), "gone:block");
}

}  // namespace
}  // namespace loam
