/*
 * Lays dropped sticks around a player, then compares what the inventory gained with what still
 * lies on the ground. Two tests let time pass and leave collecting to the running world. The last
 * calls the collecting code itself, so that it can interfere while an item is in flight.
 */
#include "games/default/files/drops/drops.h"

#include "tests/world.h"

namespace loam {
namespace {

TEST(Magnet, TakesWholeStacksThatAreNearAndOldEnough) {
  World world;
  auto ann = world.join("ann");
  ann.inventory().set_size("main", 1);
  ann.give("default:stick 58");
  // The slot of 58 has room for the 2 but not for the 10, which stays down whole instead of being
  // split. With the single stick 2.5 cells away, that leaves 11 on the ground.
  world.builtin().spawn_item({0.5, 1, 0}, "default:stick 10");
  world.builtin().spawn_item({-0.5, 1, 0}, "default:stick 2");
  world.builtin().spawn_item({2.5, 1, 0}, "default:stick");

  world.wait(0.4);
  EXPECT_EQ(ann.count("default:stick"), 58);
  world.wait(1);
  EXPECT_EQ(ann.count("default:stick"), 60);
  EXPECT_EQ(world.dropped("default:stick"), 11);
}

TEST(Magnet, TheDeadCollectNothing) {
  World world;
  auto ann = world.join("ann");
  ann.set_hp(0);
  world.builtin().spawn_item({0.5, 1, 0}, "default:stick");

  world.wait(2);

  EXPECT_EQ(world.dropped("default:stick"), 1);
}

TEST(Magnet, NeitherDoublesNorLosesAnItemOnItsWay) {
  const std::function<void(TestPlayer&, ObjectRef)> mishaps[] = {
      [](TestPlayer& ann, ObjectRef item) { ann.click(item); },
      [](TestPlayer& ann, ObjectRef) { ann.hold("default:dirt"); },
      [](TestPlayer& ann, ObjectRef) { ann.leave(); },
  };
  for (const auto& mishap : mishaps) {
    World world;
    auto ann = world.join("ann");
    ann.inventory().set_size("main", 1);
    // Waiting three cells off lets the item grow old enough without being collected, so the direct
    // call below starts its flight at a known moment.
    const ObjectRef item = world.builtin().spawn_item({3, 1, 0}, "default:stick 5");
    world.wait(1);
    item.set_pos({1, 1, 0});
    world.module<Drops>().collect_items(ann);

    mishap(ann, item);
    world.step(2);
    if (!ann) ann = world.join("ann");
    // In the second mishap dirt takes the one slot, so another is needed before the sticks can
    // arrive.
    ann.inventory().set_size("main", 2);
    world.wait(1);

    EXPECT_EQ(ann.count("default:stick"), 5);
    EXPECT_EQ(world.dropped("default:stick"), 0);
  }
}

}  // namespace
}  // namespace loam
