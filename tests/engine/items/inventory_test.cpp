/*
 * Checks how an inventory spreads items over its slots, and how it behaves once its holder is
 * gone. The Inventory owns no slots: it asks an InventoryKeeper for the lists, and the fixture
 * plays that part with an optional it can empty. Stacks are limited to ten eggs, so the slot
 * counts in the tests can be followed by hand.
 */
#include "engine/items/inventory.h"

#include "tests/world.h"

namespace loam {
namespace {

class InventoryTest : public testing::Test, InventoryKeeper {
 protected:
  // Setting the size already calls back into lists_to_change. That works because the members, held
  // among them, are built before this body runs.
  InventoryTest() {
    types.add({.stack_max = 10, .name = "egg", .kind = ItemKind::craft});
    bag.set_size("main", 4);
  }

  std::string shown() const {
    std::vector<std::string> slots;
    for (const ItemStack& stack : bag.list("main")) slots.push_back(stack.to_string());
    return join(slots, ",");
  }

  const InventoryLists* lists(std::uint64_t) const override { return held ? &*held : nullptr; }
  InventoryLists* lists_to_change(std::uint64_t) override { return held ? &*held : nullptr; }

  ItemTypes types;
  std::optional<InventoryLists> held = InventoryLists();
  // The bag refers to both types and the fixture, so it is declared after the members it reaches
  // through them.
  Inventory bag{types, *this, 0};
};

TEST_F(InventoryTest, AddingTopsUpThenSplitsAndRemovingStartsAtTheEnd) {
  bag.set_stack("main", 1, types.stack("egg 1 0 painted"));
  bag.set_stack("main", 3, types.stack("egg 8"));
  // Plain eggs do not mix with the painted one. Two empty slots take 20 and the stack of 8 takes 2
  // more, which makes 22.
  EXPECT_TRUE(bag.has_room("main", "egg 22"));
  EXPECT_FALSE(bag.has_room("main", "egg 23"));

  // Two eggs first fill the stack of 8, then ten go to the first slot and the last three to the
  // third.
  EXPECT_TRUE(bag.add("main", "egg 15").empty());
  EXPECT_EQ(shown(), "egg 10,egg 1 0 \"painted\",egg 3,egg 10");
  EXPECT_EQ(InventoryLists::from_value(held->to_value(), types), held);

  // The third slot has room for 7 of the 9, so 2 come back.
  EXPECT_EQ(bag.add("main", "egg 9").count(), 2);
  // The last slot gives its 10 and the third gives 4 of its 10, leaving 6 there. The first slot is
  // not reached.
  EXPECT_EQ(bag.remove("main", "egg", 14).count(), 14);
  EXPECT_EQ(shown(), "egg 10,egg 1 0 \"painted\",egg 6,");
}

TEST_F(InventoryTest, SettingAListKeepsItsSize) {
  bag.add("main", "egg 40");
  // A shorter list empties the remaining slots and does not remove them.
  bag.set_list("main", {types.stack("egg")});
  EXPECT_EQ(shown(), "egg,,,");
}

TEST_F(InventoryTest, TakesNothingOnceItsHolderIsGone) {
  // From here on the keeper returns null. Resizing does nothing, adding hands back the whole stack
  // so that it is not lost, and the size reads as 0.
  held.reset();
  bag.set_size("main", 2);
  EXPECT_EQ(bag.add("main", "egg 3").count(), 3);
  EXPECT_EQ(bag.size("main"), 0);
}

}  // namespace
}  // namespace loam
