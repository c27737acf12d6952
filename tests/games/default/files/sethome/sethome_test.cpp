#include "tests/world.h"

namespace loam {
namespace {

TEST(Home, IsSetByButtonAndReachedByCommandAfterARestart) {
  World world;
  auto ann = world.join("ann");
  EXPECT_EQ(ann.say("/home"), "Set a home using /sethome");
  ann.set_pos({3.125, 0.5, -7.75});
  ASSERT_TRUE(ann.client().open_inventory());
  ann.send_fields({{"sethome_set", ""}});
  ann.set_pos({0, 0.5, 0});

  world.restart();
  ann = world.join("ann");

  EXPECT_EQ(ann.say("/home"), "Teleported to home!");
  EXPECT_EQ(ann.pos(), (Vec3{3.125, 0.5, -7.75}));
}

}  // namespace
}  // namespace loam
