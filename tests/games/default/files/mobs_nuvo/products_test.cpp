#include "tests/games/default/files/mobs_nuvo/pasture.h"

namespace loam {
namespace {

TEST(MobProducts, MilkCooksIntoCheeseAndLeavesItsBucket) {
  World world;
  const auto cooked = world.engine().recipes.cook(world.stack("bucket:bucket_milk"));

  ASSERT_TRUE(cooked);
  EXPECT_EQ(cooked->output.name(), "mobs:cheese");
  EXPECT_EQ(cooked->inputs_after.at(0).name(), "bucket:bucket_empty");
}

}  // namespace
}  // namespace loam
