/*
 * Checks the nodes that hold items: how chests join and part, what shelves accept and report, who
 * may use an owned node, and how forms and contents stay in step. Players move items between slot
 * addresses as a client would, and the results are read from node metadata, inventories and drops.
 * The split slot is a shared inventory outside the player's own, so its last test follows a stack
 * through a restart and a kill.
 */
#include <algorithm>

#include "games/default/files/default/default.h"
#include "games/default/files/default/forms.h"
#include "tests/world.h"

namespace loam {
namespace {

constexpr NodePos left{0, 1, 2}, right{1, 1, 2};

TEST(Chest, DiggingOneHalfSpillsItAndLeavesTheOtherWhole) {
  World world;
  auto ann = world.join("ann");
  ann.place("default:chest", left);
  // The apples go in before the second half is placed, so joining must keep what the first chest
  // holds.
  world.inventory(left).add("main", "default:apple 5");
  ann.place("default:chest", right);
  EXPECT_EQ(world.node_name(left), "default:chest_left");
  EXPECT_EQ(world.node_name(right), "default:chest_right");

  ann.hold("default:stick 7");
  ann.rightclick(left);
  // The form opened at the left half also reaches the inventory of the right one.
  ann.move(own_slot("main", 0), {right, "main", 26});
  ann.close_form();
  EXPECT_THAT(world.seen.log, Contains("ann moves stuff to chest at (1,1,2)"));

  ann.hold("default:axe_diamond");
  ann.dig(right);
  EXPECT_EQ(world.dropped("default:stick"), 7);
  EXPECT_EQ(world.dropped("default:chest"), 1);
  EXPECT_EQ(world.node_name(left), "default:chest");
  EXPECT_EQ(world.meta(left).get("infotext"), "Chest");
  // The joined form named the other half's position; it has to be written anew, or it would point
  // at a node that is gone.
  EXPECT_THAT(world.meta(left).get("formspec"), Not(HasSubstr("1,1,2")));
  EXPECT_EQ(world.inventory(left).count("main", "default:apple"), 5);
}

TEST(Chest, JoinsOneNeighbourOnlyAndTurnsItToItsOwnFacing) {
  for (const int facing : {0, 1, 2, 3}) {
    World world;
    // The chests stand in one line along side, which turns with the facing, so all four directions
    // are tried with the same layout.
    const NodePos middle{4, 1, 4}, side = *facedir_to_dir((facing + 3) % 4);
    world.set(middle + side, "default:chest", (facing + 1) % 4);
    world.set(middle - side, "default:chest", facing);
    // Order matters: the middle chest comes when both neighbours stand, and has to pick one. The
    // chest beyond follows when the pair is already complete, so it stays single.
    world.set(middle, "default:chest", facing);
    world.set(middle + side * 2, "default:chest", facing);

    EXPECT_EQ(world.node_name(middle), "default:chest_right");
    EXPECT_EQ(world.node_name(middle + side), "default:chest_left");
    // The neighbour was placed a quarter turn off, and joining gives it the facing of the new
    // chest.
    EXPECT_EQ(world.node(middle + side).param2, facing);
    EXPECT_EQ(world.node_name(middle - side), "default:chest");
    EXPECT_EQ(world.node_name(middle + side * 2), "default:chest");

    // Removing one half straight from the map, without a digger, also turns the other back into a
    // single chest.
    world.map().remove(middle + side);
    EXPECT_EQ(world.node_name(middle), "default:chest");
  }
}

TEST(Bookshelf, TakesOnlyBooksCountsThemAndStaysWhileItHoldsAny) {
  World world;
  auto ann = world.join("ann");
  ann.place("default:bookshelf", left);
  ann.rightclick(left);
  const SlotAddress hand = own_slot("main", 0), shelf{left, "books"};

  ann.hold("default:paper");
  EXPECT_FALSE(ann.client().move(hand, shelf));
  ann.hold("default:book 3");
  ann.move(hand, shelf);
  ItemStack written = world.stack("default:book_written");
  written.meta().set("text", "Once");
  ann.set_wielded_item(written);
  ann.move(hand, shelf);
  EXPECT_EQ(world.meta(left).get("infotext"), "Bookshelf (1 written, 3 empty books)");
  // With books inside, digging is refused; once both slots are emptied below, the same call
  // succeeds.
  EXPECT_FALSE(world.engine().dig_node(left, ann));

  for (const int slot : {0, 1}) ann.move({left, "books", slot}, own_slot("main"));
  EXPECT_EQ(world.meta(left).get("infotext"), "Empty Bookshelf");
  EXPECT_TRUE(world.engine().dig_node(left, ann));
}

TEST(Containers, AShelfWritesItsFormAgainAtEveryChange) {
  for (const auto& [shelf, list, item] : {std::tuple{"default:bookshelf", "books", "default:book"},
                                          std::tuple{"vessels:shelf", "vessels", "vessels:glass_bottle"}}) {
    World world;
    auto ann = world.join("ann");
    ann.place(shelf, left);
    const std::string form = world.meta(left).get("formspec");
    // A different form is put in by hand, so the comparison passes only if the move made the shelf
    // write its own again.
    world.meta(left).set("formspec", "size[8,9]");

    ann.hold(item);
    ann.move(own_slot("main", 0), {left, list});

    EXPECT_EQ(world.meta(left).get("formspec"), form) << shelf;
  }
}

TEST(Containers, ABlastHandlerGivesTheContentsAndThenTheNode) {
  World world;
  world.set(left, "default:bookshelf");
  world.inventory(left).set_stack("books", 17, world.stack("default:book 2"));
  // The handler returns the stacks instead of dropping them, contents before the node, and removes
  // the node itself.
  EXPECT_THAT(world.map().def_at(left).on_blast(left),
              ElementsAre(world.stack("default:book 2"), world.stack("default:bookshelf")));
  EXPECT_EQ(world.node_name(left), "air");
}

TEST(Containers, AnOwnedNodeAnswersItsOwnerAndThoseWhoBypassProtection) {
  World world({.multiplayer = true});
  auto ann = world.join("ann"), bob = world.join("bob");
  const auto may_use = [&](Player player) {
    return world.module<Default>().can_interact_with_node(player, left);
  };
  EXPECT_TRUE(may_use(bob));
  // An empty player is refused even while the node has no owner and is open to others.
  EXPECT_FALSE(may_use({}));

  world.meta(left).set("owner", "ann");
  EXPECT_TRUE(may_use(ann));
  EXPECT_FALSE(may_use(bob));
  world.engine().accounts.set_privileges("bob", {"protection_bypass"});
  EXPECT_TRUE(may_use(bob));
}

TEST(Containers, TheSplitSlotTakesHalfOfAStack) {
  World world;
  auto ann = world.join("ann");
  ann.place("default:furnace", left);
  ann.rightclick(left);
  ann.hold("default:stick 11");
  ann.move(own_slot("main", 0), {SlotAddress::Shared{"split"}, "main", 0});
  // An odd stack is halved downwards: 5 of the 11 go to the split slot and 6 stay.
  EXPECT_EQ(ann.count("default:stick"), 6);
}

TEST(Containers, EachFormShowsItsPicturesStylesAndSlotsInItsOwnOrder) {
  const std::string_view split = "list[shared:split;", own_rows = "list[viewer;main;0,4.5",
                         hotbar = "list[viewer;main;0,7.74";
  const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> forms = {
      {"default:chest",
       {"formspec_chest.png", gui_bg, listcolors, "close.png", "list[this_node;main", own_rows, hotbar}},
      {"default:furnace",
       {"formspec_inventory.png", "formspec_furnace.png", gui_bg, listcolors, "close.png", own_rows, hotbar,
        "list[this_node;src", "list[this_node;fuel", "list[this_node;dst", split}},
      {"workbench:workbench",
       {"formspec_inventory.png", "formspec_workbench_crafting.png", gui_bg, listcolors, "close.png", split,
        own_rows, hotbar, "list[viewer;craft"}},
  };
  World world;
  for (const auto& [node, parts] : forms) {
    world.set(left, node);
    const std::string form = world.meta(left).get("formspec");
    std::vector<std::size_t> places;
    // find gives the first place of each part, so sorted places mean that the parts appear in the
    // listed order.
    for (const std::string_view part : parts) places.push_back(form.find(part));
    // This has to be checked separately: npos is the largest size, so a missing last part would
    // still look sorted.
    EXPECT_THAT(places, Not(Contains(std::string::npos))) << form;
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << form;
  }
}

// Player and split slot have to be saved together. After the first restart each holds 5; taking 2
// makes it 7 and 3, which is saved. The later move of 3 is lost in the kill, so moving them again
// gives 10. Were the two saved at different moments, the total could be 7 or 13.
TEST(Containers, WhatIsLeftInTheSplitSlotIsKeptAtTheMomentOfEachSave) {
  World world;
  auto ann = world.join("ann");
  ann.hold("default:diamond 10");
  ann.move(own_slot("main", 0), {SlotAddress::Shared{"split"}, "main", 0});

  world.restart();
  ann = world.join("ann");
  EXPECT_EQ(ann.count("default:diamond"), 5);
  ann.move({SlotAddress::Shared{"split"}, "main", 0}, own_slot("main"), 2);
  world.engine().save();
  ann.move({SlotAddress::Shared{"split"}, "main", 0}, own_slot("main"));

  world.restart_after_kill();
  ann = world.join("ann");
  ann.move({SlotAddress::Shared{"split"}, "main", 0}, own_slot("main"));
  EXPECT_EQ(ann.count("default:diamond"), 10);
}

}  // namespace
}  // namespace loam
