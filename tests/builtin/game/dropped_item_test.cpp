/*
 * Follows dropped items through their life in a small test world: they settle, merge, are picked
 * up, age, are read from saved text, and react to the nodes around them. Items are spawned through
 * the builtin, the world is run for some seconds, and the entities that are left are counted or
 * measured. Most tests let a player join, and the times waited are chosen to fall on either side
 * of a limit.
 */
#include "builtin/game/dropped_item.h"

#include "tests/builtin/game/test_content.h"

namespace loam {
namespace {

constexpr Vec3 spot{3, 1, 0};

TEST(DroppedItem, MergesWholeWithItsLikeOrNotAtAll) {
  const struct {
    const char *first, *second;
    int entities;
  } cases[] = {
      {"test:gem 40", "test:gem 24", 1}, {"test:gem 40", "test:gem 30", 2}, {"test:gem", "test:block", 2}};
  for (const auto& row : cases) {
    World world(with_test_content());
    world.join("ann");
    world.builtin().spawn_item(spot, row.first);
    // The first item comes to rest before the second one falls beside it.
    world.wait(1.5);
    world.builtin().spawn_item(spot, row.second);
    world.wait(1.5);

    const auto items = world.entities(DroppedItem::type_name);
    ASSERT_THAT(items, SizeIs(row.entities)) << row.second;
    EXPECT_EQ(items[0].velocity(), Vec3{});
    // The ground ends at 0.5, and an item at rest has its centre 0.2 above that.
    EXPECT_NEAR(items[0].pos().y, 0.7, 0.05);
  }
}

TEST(DroppedItem, APunchTakesWhatFits) {
  World world(with_test_content());
  auto ann = world.join("ann");
  ann.inventory().set_size("main", 1);
  // Three more gems fill the only slot, so seven of the ten stay on the ground.
  ann.give("test:gem 61");

  ann.click(world.builtin().spawn_item(spot, "test:gem 10"));

  EXPECT_EQ(ann.count("test:gem"), 64);
  EXPECT_EQ(world.dropped("test:gem"), 7);
}

TEST(DroppedItem, AgesWhileUnloadedAndExpires) {
  World world(with_test_content({.settings = {{"item_entity_ttl", "10"}}}));
  world.join("ann");
  world.builtin().spawn_item(spot, "test:gem 3");
  world.wait(2);
  world.restart();
  // Nobody is in the game now, yet the time counts: 2 and 7 seconds make 9. Another half second
  // leaves the item alive at 9.5, and one more takes it past 10.
  world.wait(7);

  world.join("ann");
  world.wait(0.5);
  EXPECT_EQ(world.dropped("test:gem"), 3);
  world.wait(1);
  EXPECT_EQ(world.dropped("test:gem"), 0);
}

TEST(DroppedItem, ReadsOldAndDamagedSavedTexts) {
  World world(with_test_content());
  // The entity must exist whatever the text says, as it is used at once. Unreadable text only
  // leaves it without an item.
  const auto loaded = [&](std::string_view saved) {
    return world.engine()
        .objects.add_entity(spot, DroppedItem::type_name, saved)
        .entity<DroppedItem>()
        ->itemstring();
  };
  EXPECT_EQ(loaded("test:torch 8"), "test:torch 8");
  EXPECT_EQ(loaded("return {{{"), "");
  EXPECT_EQ(loaded("return 5"), "");
  EXPECT_EQ(loaded("return {itemstring = {}, age = \"old\"}"), "");
  EXPECT_EQ(loaded("return {itemstring = \"test:gem 99999999999\"}"), "");
  // Nesting this deep would exhaust the stack of a reader that recursed without a limit.
  EXPECT_EQ(loaded(cat("return ", std::string(100'000, '{'))), "");
}

TEST(DroppedItem, BurnsDriftsAndSlides) {
  World world(with_test_content({.load = [](Game& game) {
    game.builtin.register_node("test:lava", {.groups = {{"lava", 3}}, .walkable = false});
    game.builtin.register_node("test:ice", {.groups = {{"slippery", 3}}});
    for (const LiquidType type : {LiquidType::source, LiquidType::flowing}) {
      game.builtin.register_node(
          type == LiquidType::source ? "test:water" : "test:stream",
          {.groups = {{"liquid", 3}}, .walkable = false, .liquid = {type, "test:water", "test:stream"}});
    }
  }}));
  world.join("ann");
  world.set({-12, 1, -12}, "test:lava");
  world.fill({{-15, 0, 12}, {0, 0, 12}}, "test:ice");
  world.set({5, 1, 0}, "test:water");
  // The water needs time to spread into a stream before an item can drift on it.
  world.wait(5);

  const ObjectRef burning = world.builtin().spawn_item({-12, 1, -12}, "test:gem");
  const ObjectRef drifting = world.builtin().spawn_item({7, 1, 0}, "test:gem");
  // It starts at its resting height, so it slides from the first moment and comes to a stop about
  // five nodes on.
  const ObjectRef sliding = world.builtin().spawn_item({-15, 0.7, 12}, "test:gem");
  sliding.set_velocity({3, 0, 0});
  world.wait(6);

  EXPECT_FALSE(burning);
  EXPECT_THAT(world.seen.sound_names(), Contains("default_cool_lava"));
  EXPECT_GT(drifting.pos().x, 10);
  EXPECT_NEAR(sliding.pos().x, -10, 0.5);
  EXPECT_EQ(sliding.velocity(), Vec3{});
}

}  // namespace
}  // namespace loam
