/*
 * Checks what creative mode changes about placing and digging: placed items are not used up, and
 * drops reach the digger only when the inventory has no equal supply. One test digs real nodes,
 * the other hands chosen drops to handle_node_drops against prepared inventories.
 */
#include "tests/world.h"

namespace loam {
namespace {

TEST(Creative, PlacingKeepsTheItemAndDiggingGivesOnlyWhatIsMissing) {
  World world({.settings = {{"creative_mode", "true"}}});
  auto ann = world.join("ann");

  ann.place("default:wood", {0, 1, 2});
  ann.dig({0, 1, 2});
  // Both digs yield cobble, but the second finds one already held, so the count stays at 1.
  ann.dig({1, 0, 1});
  ann.dig({2, 0, 1});

  EXPECT_EQ(ann.count("default:wood"), 1);
  EXPECT_EQ(ann.count("default:cobble"), 1);
  EXPECT_THAT(world.entities("__builtin:item"), IsEmpty());
}

TEST(Creative, ADiggerGetsADropUnlessItHoldsAsManyAlikeAndNothingIsLeftLying) {
  // The stack is taken by value, changed and returned, so these helpers can wrap a fresh stack
  // inside a table row.
  const auto worn = [](ItemStack stack) {
    stack.set_wear(1000);
    return stack;
  };
  const auto named = [](ItemStack stack) {
    stack.meta().set("description", "Lucky Stone");
    return stack;
  };
  // Too small a supply gets the whole drop, not the difference: 1 held and 2 dropped make 3. Other
  // metadata makes a stack different, so 5 + 1 = 6, whereas wear does not, so a worn pick blocks a
  // new one.
  const struct {
    std::string_view what;
    std::function<std::vector<ItemStack>(World&)> held;
    std::string_view drop;
    int kept;
  } cases[] = {
      {"fewer held", [](World& world) { return std::vector{world.stack("default:cobble")}; },
       "default:cobble 2", 3},
      {"other metadata", [&](World& world) { return std::vector{named(world.stack("default:cobble 5"))}; },
       "default:cobble", 6},
      {"worn alike", [&](World& world) { return std::vector{worn(world.stack("default:pick_steel"))}; },
       "default:pick_steel", 1},
      {"no room",
       [](World& world) {
         return std::vector{world.stack("default:dirt 99"), world.stack("default:dirt 99")};
       },
       "default:cobble", 0},
  };
  for (const auto& row : cases) {
    World world({.settings = {{"creative_mode", "true"}}});
    auto ann = world.join("ann");
    // Two slots are enough for each row and let two stacks of dirt fill the inventory completely.
    ann.inventory().set_size("main", 2);
    ann.inventory().set_list("main", row.held(world));

    world.builtin().handle_node_drops({0, 1, 2}, {world.stack(row.drop)}, ann);

    EXPECT_EQ(ann.count(world.stack(row.drop).name()), row.kept) << row.what;
    EXPECT_THAT(world.entities("__builtin:item"), IsEmpty()) << row.what;
  }

  World world({.settings = {{"creative_mode", "true"}}});
  // The empty last argument stands for no digger, so there is no inventory to compare with or to
  // fill.
  world.builtin().handle_node_drops({0, 1, 2}, {world.stack("default:cobble")}, {});
  EXPECT_EQ(world.dropped("default:cobble"), 1) << "without a digger the drops lie on the ground";
}

}  // namespace
}  // namespace loam
