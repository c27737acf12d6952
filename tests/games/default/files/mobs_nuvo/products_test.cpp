/*
 * Checks that the items named by the loaded creatures exist and that cooking milk gives cheese and
 * hands back the empty bucket.
 */
#include "tests/games/default/files/mobs_nuvo/pasture.h"

namespace loam {
namespace {

TEST(MobProducts, WhatCreaturesEatAndDropIsRegistered) {
  Pasture world;
  for (const std::string& name : world.mobs().spawning_mobs) {
    // Setting each type down gives access to its definition, and mob throws if there is no such
    // entity afterwards.
    const MobDef& def = mob(world.put(name, {5, 1, 5})).def;
    for (const MobDrop& drop : def.drops) EXPECT_TRUE(world.stack(drop.name).is_known()) << drop.name;
    for (const std::string& food : def.follow) EXPECT_TRUE(world.stack(food).is_known()) << food;
  }
}

TEST(MobProducts, MilkCooksIntoCheeseAndLeavesItsBucket) {
  World world;
  const auto cooked = world.engine().recipes.cook(world.stack("bucket:bucket_milk"));

  ASSERT_TRUE(cooked);
  EXPECT_EQ(cooked->output.name(), "mobs:cheese");
  EXPECT_EQ(cooked->inputs_after.at(0).name(), "bucket:bucket_empty");
}

}  // namespace
}  // namespace loam
