/*
 * Puts a furnace node into a simulated world and checks its slots, node name and metadata after
 * time has passed. Where a player takes part, `put` loads the slots as a client's inventory move,
 * so the furnace's own checks on moves apply, and `slot` reads the result on the server side. The
 * catch-up test does without player and clock and calls the node's timer itself. A wait of 4.5 s
 * counts as 4 s of burning.
 */
#include "tests/world.h"

namespace loam {
namespace {

constexpr NodePos furnace{0, 1, 2};

TestPlayer open_furnace(World& world) {
  auto ann = world.join("ann");
  ann.place("default:furnace", furnace);
  ann.rightclick(furnace);
  return ann;
}

Outcome put(const TestPlayer& player, std::string_view item_string, const char* list) {
  // The held items must land in main slot 0, because the move below takes them from there.
  player.hold(item_string);
  return player.client().move(own_slot("main", 0), {furnace, list, 0});
}

std::string slot(World& world, std::string_view list) {
  return world.inventory(furnace).stack(list, 0).to_string();
}

TEST(Furnace, SmeltsIronAcrossARestart) {
  World world;
  auto ann = open_furnace(world);
  put(ann, "default:stone_with_iron 2", "src");
  put(ann, "default:wood 2", "fuel");
  world.wait(4.5);
  EXPECT_EQ(world.node_name(furnace), "default:furnace_active");
  // An ingot takes 3 s and a wood burns for 15 s. At 4 s the second ingot is 1/3 done (33%) and
  // the wood is 4/15 spent (26%, cut and not rounded).
  EXPECT_EQ(world.meta(furnace).get("infotext"), "Furnace active\n(Item: 33%; Fuel: 26%)");
  EXPECT_THAT(world.meta(furnace).get("formspec"), HasSubstr("lowpart:74:"));

  world.restart();
  world.join("ann");
  world.wait(13);

  EXPECT_EQ(slot(world, "dst"), "default:steel_ingot 2");
  // The lit wood ends at 15 s, within the 4 + 13 s that have passed. By then both ingots are done,
  // so the second wood is not lit.
  EXPECT_EQ(slot(world, "fuel"), "default:wood");
  EXPECT_EQ(world.node_name(furnace), "default:furnace");
  EXPECT_EQ(world.meta(furnace).get("infotext"), "Furnace inactive\n(Item: Empty; Fuel: 0%)");
  EXPECT_FALSE(world.map().timer(furnace));
}

TEST(Furnace, CatchesUpOnALongPauseInOneStep) {
  struct Case {
    const char *src, *fuel, *dst;
    const char *src_after, *fuel_after, *dst_after, *state;
  };
  // In 61 s the first case smelts 20 cobble at 3 s each and gets 1 s into the next (33%); four
  // woods last 60 s and the fifth is 1/15 spent (6%). In the third case the glass blocks the
  // output, so burning halts once the item is done: 3 of 15 s is 20%.
  const Case cases[] = {
      {"cobble 64", "wood 9", "stone", "cobble 44", "wood 4", "stone 21", "active\n(Item: 33%; Fuel: 6%)"},
      {"cobble 9", "leaves", "stone", "cobble 8", "", "stone 2", "inactive\n(Item: 0%; Fuel: Empty)"},
      {"cobble", "wood 2", "glass", "cobble", "wood", "glass", "active\n(Item: 100%; Fuel: 20%)"},
      {"stick", "wood", "", "stick", "wood", "", "inactive\n(Item: Not cookable; Fuel: 0%)"},
  };
  const auto item = [](std::string_view name) { return name.empty() ? "" : cat("default:", name); };
  World world;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // Setting the node again has to empty the slots, or the 44 cobble left by the first case would
    // mix with the next one's source.
    world.set(furnace, "default:furnace");
    world.inventory(furnace).add("src", item(c.src));
    world.inventory(furnace).add("fuel", item(c.fuel));
    world.inventory(furnace).add("dst", item(c.dst));

    world.map().def_at(furnace).on_timer(furnace, 61);

    EXPECT_EQ(slot(world, "src"), item(c.src_after));
    EXPECT_EQ(slot(world, "fuel"), item(c.fuel_after));
    EXPECT_EQ(slot(world, "dst"), item(c.dst_after));
    EXPECT_EQ(world.meta(furnace).get("infotext"), cat("Furnace ", c.state));
  }
}

TEST(Furnace, ASwappedSourceTurnsNoTimeBack) {
  World world;
  auto ann = open_furnace(world);
  world.inventory(furnace).add("dst", "default:glass");
  put(ann, "farming:flour", "src");
  put(ann, "default:stick 9", "fuel");
  world.wait(10.5);

  ann.move({furnace, "src", 0}, own_slot("main"));
  put(ann, "default:cobble", "src");
  world.wait(1);

  // The ten seconds gathered on the flour stay and exceed the 3 s that cobble needs. The fuel must
  // not run backwards by the difference: three sticks of 3 s are gone and the fourth stays 1/3
  // spent.
  EXPECT_EQ(world.meta(furnace).get("infotext"), "Furnace active\n(Item: 100% (output full); Fuel: 33%)");
  EXPECT_EQ(slot(world, "fuel"), "default:stick 5");
}

TEST(Furnace, BurnsLavaAndLeavesTheBucket) {
  World world;
  auto ann = open_furnace(world);
  put(ann, "bucket:bucket_lava", "fuel");
  EXPECT_EQ(world.meta(furnace).get("infotext"), "Furnace is empty");
  put(ann, "default:sand", "src");
  world.wait(1.5);
  EXPECT_EQ(slot(world, "fuel"), "bucket:bucket_empty");
  EXPECT_EQ(world.meta(furnace).number("fuel_totaltime"), 60);
}

TEST(Furnace, EachSlotTakesOnlyWhatBelongsThere) {
  World world;
  auto ann = open_furnace(world);
  EXPECT_FALSE(put(ann, "default:cobble", "fuel"));
  EXPECT_FALSE(put(ann, "default:cobble", "dst"));
  EXPECT_TRUE(put(ann, "default:cobble", "src"));
  EXPECT_FALSE(ann.client().move({furnace, "src", 0}, {furnace, "fuel", 0}));
}

TEST(Furnace, SpillsWhenDugButNeverToAStranger) {
  World world;
  auto ann = open_furnace(world);
  put(ann, "default:cobble 9", "src");
  put(ann, "default:coal_lump 3", "fuel");
  world.wait(3.5);

  // The hook captures this by reference, so clearing it later lifts the protection.
  bool guarded = true;
  world.engine().protection.is_protected = [&](NodePos, std::string_view) { return guarded; };
  EXPECT_FALSE(ann.client().move({furnace, "src", 0}, own_slot("main")));
  EXPECT_FALSE(put(ann, "default:cobble", "src"));
  EXPECT_FALSE(world.engine().dig_node(furnace, ann));
  EXPECT_EQ(world.dropped("default:cobble"), 0);

  guarded = false;
  EXPECT_TRUE(world.engine().dig_node(furnace, ann));
  // In 3 s one cobble became stone and one coal lump was lit, which leaves 8 and 2 to spill.
  EXPECT_EQ(world.dropped("default:cobble"), 8);
  EXPECT_EQ(world.dropped("default:coal_lump"), 2);
  EXPECT_EQ(world.dropped("default:stone"), 1);
  EXPECT_EQ(world.dropped("default:furnace"), 1);
}

}  // namespace
}  // namespace loam
