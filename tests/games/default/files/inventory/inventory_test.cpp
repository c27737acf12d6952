/*
 * Opens and closes the inventory form in survival and creative mode, checking that the right form
 * stays in force and that whatever lies in the crafting grid ends up on the ground.
 */
#include <algorithm>

#include "games/default/files/default/forms.h"
#include "tests/world.h"

namespace loam {
namespace {

TEST(SurvivalInventory, StaysInForceAndThrowsOutTheWholeGridOnClosing) {
  World world;
  auto ann = world.join("ann");
  // Nine cells of two sticks make 18, so skipping a cell or throwing out one stick from each would
  // show in the count.
  ann.inventory().set_list("craft", std::vector(9, world.stack("default:stick 2")));
  EXPECT_EQ(ann.inventory().size("main"), 36);

  ASSERT_TRUE(ann.client().open_inventory());
  ann.close_form();

  EXPECT_THAT(ann.inventory_form(), HasSubstr("ann_armor"));
  EXPECT_TRUE(ann.inventory().is_empty("craft"));
  EXPECT_EQ(world.dropped("default:stick"), 18);
}

TEST(SurvivalInventory, TheFormBeginsWithItsSizeThenItsStylesThenItsPicturesThenTheCloseButton) {
  World world;
  const std::string form = world.join("ann").inventory_form();
  std::vector<std::size_t> places;
  for (const std::string_view part :
       std::initializer_list<std::string_view>{"size[9,8.75]", gui_bg, listcolors, "formspec_inventory.png",
                                               "formspec_inventory_inventory.png", "close.png", "list["}) {
    // Positions are gathered in the expected order of the parts, so a sorted list means that the
    // form keeps this order.
    places.push_back(form.find(part));
  }
  EXPECT_EQ(places.front(), 0U);
  EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << form;
  // A missing part gives npos, the largest value. At the end of the list it would still count as
  // sorted, so it has to be ruled out separately.
  EXPECT_THAT(places, Not(Contains(std::string::npos)));
}

TEST(SurvivalInventory, InCreativeModeTheBrowserStaysButClosingStillEmptiesTheGrid) {
  World world({.settings = {{"creative_mode", "true"}}});
  auto ann = world.join("ann");
  // Index 8 is the last of the nine cells, so the emptying has to reach the end of the grid.
  ann.inventory().set_stack("craft", 8, world.stack("default:stick"));

  ASSERT_TRUE(ann.client().open_inventory());
  ann.close_form();

  EXPECT_EQ(ann.inventory().size("main"), 32);
  EXPECT_THAT(ann.inventory_form(), HasSubstr("creative_trash"));
  EXPECT_EQ(world.dropped("default:stick"), 1);
}

}  // namespace
}  // namespace loam
