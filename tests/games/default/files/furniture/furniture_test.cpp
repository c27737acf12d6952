#include "tests/world.h"

namespace loam {
namespace {

TEST(Furniture, ASeatHoldsAPlayerUntilAMovementKey) {
  World world;
  auto ann = world.join("ann");
  world.wait(1);
  ann.place("kesh_furniture:default_wood_chair", {0, 1, 2});

  ann.rightclick({0, 1, 2});
  ann.keys({.sneak = true});
  world.wait(1);
  EXPECT_EQ(ann.pos(), (Vec3{0, 1, 2}));
  EXPECT_EQ(ann.animation().name, "sit");

  ann.keys({.down = true});
  world.wait(1);
  EXPECT_LT(ann.pos().z, 1);
  EXPECT_EQ(ann.eye_offset(), EyeOffset{});
}

}  // namespace
}  // namespace loam
