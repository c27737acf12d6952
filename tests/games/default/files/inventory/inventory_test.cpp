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

}  // namespace
}  // namespace loam
