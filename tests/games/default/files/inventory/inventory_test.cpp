#include "tests/world.h"

namespace loam {
namespace {

TEST(SurvivalInventory, StaysInForceAndThrowsOutTheWholeGridOnClosing) {
  World world;
  auto ann = world.join("ann");
  ann.inventory().set_list("craft", std::vector(9, world.stack("default:stick 2")));
  EXPECT_EQ(ann.inventory().size("main"), 36);

  ASSERT_TRUE(ann.client().open_inventory());
  ann.close_form();

  EXPECT_THAT(ann.inventory_form(), HasSubstr("ann_armor"));
  EXPECT_TRUE(ann.inventory().is_empty("craft"));
  EXPECT_EQ(world.dropped("default:stick"), 18);
}

TEST(SurvivalInventory, InCreativeModeTheBrowserStaysButClosingStillEmptiesTheGrid) {
  World world({.settings = {{"creative_mode", "true"}}});
  auto ann = world.join("ann");
  ann.inventory().set_stack("craft", 8, world.stack("default:stick"));

  ASSERT_TRUE(ann.client().open_inventory());
  ann.close_form();

  EXPECT_EQ(ann.inventory().size("main"), 32);
  EXPECT_THAT(ann.inventory_form(), HasSubstr("creative_trash"));
  EXPECT_EQ(world.dropped("default:stick"), 1);
}

}  // namespace
}  // namespace loam
