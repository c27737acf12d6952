/*
 * Has a joined player request moves between her own lists, a box and shared lists, and compares
 * what the slots hold afterwards with what the rules allow. ItemMoves sets up the world, the box
 * and Ann; a test then replaces the box's rules, fills the hand and requests a move. Crafting adds
 * a recipe and moves items out of the preview slot instead.
 */
#include "tests/engine/server/playground.h"

namespace loam {
namespace {

constexpr NodePos box{1, 1, 0};

SlotAddress shared_slot(std::string name, std::optional<int> slot = {}) {
  return {SlotAddress::Shared{std::move(name)}, "main", slot};
}

class ItemMoves : public testing::Test {
 protected:
  ItemMoves() { world.set(box, "test:box"); }

  // Replaces the whole rule set of the item type, so a callback left out here is gone even if an
  // earlier call had set it.
  void set_rules(const InventoryRules& rules) {
    world.builtin().override_item("test:box", [&](ItemDef& def) { def.inventory = rules; });
  }
  std::string in_box(int slot) { return world.inventory(box).stack("main", slot).to_string(); }
  std::string in_hand() { return ann.wielded_item().to_string(); }

  World world{playground()};
  const TestPlayer ann = world.join("ann");
  const SlotAddress hand = own_slot("main", 0), first = {box, "main", 0}, anywhere = {box, "main"};
};

TEST_F(ItemMoves, AListIsFilledFromItsLikeStacksAsFarAsTheRulesAllow) {
  std::vector<std::string> puts;
  set_rules(
      {.allow_put = [](const Transfer& put) { return put.slot == 0 ? 3 : 1000; },
       .on_put = [&](const Transfer& put) { puts.push_back(cat(put.slot, ' ', put.stack.to_string())); }});
  world.inventory(box).set_stack("main", 1, world.stack("test:apple 60"));
  ann.hold("test:apple 10");

  // Like stacks come before empty slots: slot 1 holds 60 and takes 4 to reach 64, then slot 0 is
  // allowed 3, and 10 - 4 - 3 = 3 stay in the hand.
  ann.move(hand, anywhere);

  EXPECT_THAT(puts, ElementsAre("1 test:apple 4", "0 test:apple 3"));
  EXPECT_EQ(in_hand(), "test:apple 3");
}

TEST_F(ItemMoves, ASwapNeedsLeaveForBothWholeStacks) {
  std::vector<std::string> heard;
  int may_take = 1;
  set_rules({.allow_take = [&](const Transfer&) { return may_take; },
             .allow_move = [](const Transfer&) { return 0; },
             .on_put = [&](const Transfer& put) { heard.push_back("put " + put.stack.name()); },
             .on_take = [&](const Transfer& take) { heard.push_back("take " + take.stack.name()); }});
  world.inventory(box).add("main", "test:pear 2");
  ann.hold("test:apple 5");

  // Refused because 1 of the 2 pears may leave the box, and a swap has to move both stacks whole.
  EXPECT_FALSE(ann.client().move(hand, first));
  may_take = 2;
  // Moving four of the five apples would leave one in the hand, where the pears have to go.
  EXPECT_FALSE(ann.client().move(hand, first, 4));
  // This move stays inside the box, so allow_move decides, and it answers 0.
  EXPECT_FALSE(ann.client().move(first, {box, "main", 1}));
  ann.move(hand, first);

  EXPECT_EQ(in_hand(), "test:pear 2");
  EXPECT_EQ(in_box(0), "test:apple 5");
  EXPECT_THAT(heard, ElementsAre("take test:pear", "put test:apple"));
}

TEST_F(ItemMoves, RulesThatMeddleNeitherLoseNorMakeItems) {
  // Each change is made from within allow_put, in the middle of the move, and the number is how
  // many apples must exist afterwards. A hand replaced by 4 apples leaves 4, not 4 plus the 10
  // that were there when the move began.
  const std::pair<std::function<void()>, int> cases[] = {
      {[&] { world.map().remove(box); }, 10},
      {[&] { world.inventory(box).set_size("main", 0); }, 10},
      {[&] { world.inventory(box).set_stack("main", 0, world.stack("test:pear")); }, 10},
      {[&] { ann.hold("test:apple 4"); }, 4},
      {[&] { ann.hold("test:pear 10"); }, 0},
  };
  for (const auto& meddling : cases) {
    // The first case takes the box away, so it is set again before the rules and the hand.
    world.set(box, "test:box");
    set_rules({.allow_put = [&](const Transfer&) { return meddling.first(), 10; }});
    ann.hold("test:apple 10");
    ann.client().move(hand, first);
    EXPECT_EQ(ann.count("test:apple") + world.inventory(box).count("main", "test:apple"), meddling.second);
  }
}

TEST_F(ItemMoves, SlotsThatAreNotThePlayersToUseAreRefused) {
  world.engine().shared_inventories.create("bob_armor", {}, "bob").set_size("main", 1);
  world.engine().shared_inventories.create("ann_armor", {}, "ann").set_size("main", 1);
  world.set({9, 1, 0}, "test:box");
  ann.inventory().set_size("hunger", 1);
  ann.hold("test:apple");

  // Even some of the player's own slots are refused: lists that are not for putting items in,
  // numbers outside the list on either side, and the very slot the stack comes from.
  const SlotAddress targets[] = {own_slot("hand", 0),
                                 own_slot("hunger"),
                                 own_slot("craftpreview", 0),
                                 own_slot("main", 99),
                                 own_slot("main", -1),
                                 own_slot("none"),
                                 hand,
                                 shared_slot("bob_armor"),
                                 shared_slot("none"),
                                 {NodePos{9, 1, 0}, "main"}};
  for (const SlotAddress& target : targets) EXPECT_FALSE(ann.client().move(hand, target)) << target.list;
  EXPECT_FALSE(ann.client().move(hand, first, 0));
  ann.move(hand, shared_slot("ann_armor"));
}

class Crafting : public ItemMoves {
 protected:
  Crafting() {
    world.engine().recipes.add_shapeless({"test:block 4", {"test:apple"}, {{"test:apple", "test:pear"}}});
  }

  std::string previewed() { return ann.inventory().stack("craftpreview", 0).to_string(); }

  const SlotAddress preview = own_slot("craftpreview", 0);
};

TEST_F(Crafting, ThePreviewFollowsTheGridAndEachTakeCraftsOnce) {
  ann.inventory().add("craft", "test:apple 2");
  world.step();
  EXPECT_EQ(previewed(), "test:block 4");

  // The first take uses one of the two apples. The other still fills the grid slot, so the pear
  // goes elsewhere; the second take empties the slot, which then keeps its pear, and a pear
  // matches no recipe.
  ann.move(preview, own_slot("main"));
  EXPECT_EQ(ann.count("test:pear"), 1);
  ann.move(preview, first);

  EXPECT_EQ(ann.count("test:block"), 4);
  EXPECT_EQ(in_box(0), "test:block 4");
  EXPECT_EQ(ann.inventory().stack("craft", 0).name(), "test:pear");
  EXPECT_EQ(previewed(), "");
  EXPECT_FALSE(ann.client().move(preview, own_slot("main")));
}

TEST_F(Crafting, AnotherPlayersRequestMendsAPreviewThatWasChangedFromOutside) {
  const TestPlayer bob = world.join("bob");
  ann.inventory().add("craft", "test:apple 2");
  // No step is run here: the grid is changed directly, and Bob's request alone brings Ann's
  // preview up to date.
  ASSERT_TRUE(bob.client().hold_keys({.up = true}));
  EXPECT_EQ(previewed(), "test:block 4");

  ann.inventory().set_stack("craftpreview", 0, world.stack("test:pear"));
  ASSERT_TRUE(bob.client().hold_keys({}));
  EXPECT_EQ(previewed(), "test:block 4");

  ann.inventory().remove("craft", "test:apple", 2);
  ASSERT_TRUE(bob.client().hold_keys({.up = true}));
  EXPECT_EQ(previewed(), "");
}

TEST_F(Crafting, APredictionThatSendsAPlayerAwaySkipsNoneOfTheOthers) {
  const TestPlayer bob = world.join("bob"), cy = world.join("cy");
  // Returning nothing leaves the recipe's result as it is, so Bob and Cy still see the blocks
  // after the kick.
  world.builtin().register_craft_predict([this](const Craft& craft) -> std::optional<ItemStack> {
    if (craft.player.name() == "ann") world.engine().kick("ann");
    return std::nullopt;
  });
  for (const TestPlayer& player : {ann, bob, cy}) player.inventory().add("craft", "test:apple 2");

  world.step();

  EXPECT_FALSE(ann);
  for (const TestPlayer& player : {bob, cy}) {
    EXPECT_EQ(player.inventory().stack("craftpreview", 0).to_string(), "test:block 4") << player.name();
  }
}

TEST_F(Crafting, TheWholeResultMustFitAndAReplacementWithoutRoomIsDropped) {
  ann.inventory().set_list("main", std::vector(32, world.stack("test:block 64")));
  ann.inventory().add("craft", "test:apple 2");
  // With the 31 other stacks full, 61 + 4 = 65 blocks exceed the 64 of a stack, so nothing is
  // crafted. With 60 the result fits exactly, but the pear finds no slot.
  ann.hold("test:block 61");
  EXPECT_FALSE(ann.client().move(preview, own_slot("main")));
  EXPECT_EQ(ann.inventory().count("craft", "test:apple"), 2);

  ann.hold("test:block 60");
  ann.move(preview, own_slot("main"));
  EXPECT_EQ(in_hand(), "test:block 64");
  EXPECT_EQ(world.dropped("test:pear"), 1);
}

}  // namespace
}  // namespace loam
