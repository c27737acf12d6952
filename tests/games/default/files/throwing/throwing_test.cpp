/*
 * Loads and fires a bow with simulated clicks, then checks the target, the arrows left, the bow's
 * wear and the arrow entity. The first click turns the bow into its loaded form and the next one
 * shoots, so tests that fire by click must load first.
 */
#include "games/default/files/throwing/throwing.h"

#include "tests/world.h"

namespace loam {
namespace {

// Slot 1 lies next to the bow. With the arrows in slot 2 a shot finds none.
TestPlayer archer(World& world, int arrow_slot = 1) {
  auto ann = world.join("ann");
  ann.hold("throwing:bow");
  ann.inventory().set_stack("main", arrow_slot, world.stack("throwing:arrow 3"));
  return ann;
}

void load_and_fire(const TestPlayer& player) {
  player.click();
  EXPECT_EQ(player.wielded_item().name(), "throwing:bow_arrow");
  player.click();
}

TEST(Bow, AnArrowHurtsItsTargetAndCanBePickedUp) {
  World world({.multiplayer = true});
  auto ann = archer(world), bob = world.join("bob");
  bob.set_pos({0, 0.5, 7});
  ann.look(0, 5);

  load_and_fire(ann);

  EXPECT_TRUE(world.wait_until([&] { return world.dropped("throwing:arrow") == 1; }, 1));
  EXPECT_EQ(bob.hp(), player_max_hp - 5);
}

TEST(Bow, WhatAShotCosts) {
  struct Case {
    bool creative, multiplayer;
    int arrow_slot, arrows_left, wear;
  };
  // The bow starts at wear 170, and a survival shot adds another 170 and takes an arrow. Creative
  // mode spares the wear, but spares the arrow just in single player. With no arrow in reach
  // nothing flies and nothing is charged.
  for (const Case c : {Case{false, false, 1, 2, 340},
                       {true, false, 1, 3, 170},
                       {true, true, 1, 2, 170},
                       {false, false, 2, 3, 170}}) {
    World world(
        {.multiplayer = c.multiplayer, .settings = {{"creative_mode", c.creative ? "true" : "false"}}});
    auto ann = archer(world, c.arrow_slot);
    ann.hold("throwing:bow 1 170");

    load_and_fire(ann);

    EXPECT_THAT(world.entities("__builtin:throwing_item"), SizeIs(c.arrow_slot == 1 ? 1 : 0));
    EXPECT_EQ(ann.count("throwing:arrow"), c.arrows_left);
    EXPECT_EQ(ann.wielded_item(), world.stack(cat("throwing:bow 1 ", c.wear)));
  }
}

TEST(Bow, ARightClickOnAChestFiresAndLeavesItShut) {
  World world;
  auto ann = archer(world);
  world.set({0, 1, 2}, "default:chest");
  ann.click();

  ann.rightclick({0, 1, 2});

  EXPECT_EQ(ann.count("throwing:arrow"), 2);
  EXPECT_THAT(world.seen.forms, IsEmpty());
}

TEST(Bow, AShotThatCannotFlyKeepsItsArrow) {
  World world;
  auto ann = archer(world);
  ann.set_pos({0, map_limit, 0});

  // At the height limit the shot reports failure, and the arrow must not be taken before that is
  // known.
  EXPECT_FALSE(world.module<Throwing>().throwing_shoot_arrow(ann));
  EXPECT_EQ(ann.count("throwing:arrow"), 3);
}

}  // namespace
}  // namespace loam
