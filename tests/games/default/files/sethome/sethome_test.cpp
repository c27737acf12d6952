/*
 * Saves a home through the inventory form and returns to it by chat command, with the position
 * kept as text in a player attribute that outlives a restart.
 */
#include "tests/world.h"

namespace loam {
namespace {

TEST(Home, IsSetByButtonAndReachedByCommandAfterARestart) {
  World world;
  auto ann = world.join("ann");
  EXPECT_EQ(ann.say("/home"), "Set a home using /sethome");
  // These fractions are exact in binary, so the position can be compared for equality after its
  // trip through storage.
  ann.set_pos({3.125, 0.5, -7.75});
  ASSERT_TRUE(ann.client().open_inventory());
  ann.send_fields({{"sethome_set", ""}});
  ann.set_pos({0, 0.5, 0});

  world.restart();
  ann = world.join("ann");

  EXPECT_EQ(ann.say("/home"), "Teleported to home!");
  EXPECT_EQ(ann.pos(), (Vec3{3.125, 0.5, -7.75}));
}

TEST(Home, TheSetButtonWinsAndAnAttributeThatIsNoPositionIsNoHome) {
  World world;
  auto ann = world.join("ann");
  ann.set_attribute("sethome:home", "(1,2)");
  ASSERT_TRUE(ann.client().open_inventory());
  ann.send_fields({{"sethome_go", ""}});
  EXPECT_THAT(ann.chat(), ElementsAre("Home is not set!"));

  ann.set_pos({4, 0.5, 4});
  ASSERT_TRUE(ann.client().open_inventory());
  // With both buttons in one submission nothing is said about going home.
  ann.send_fields({{"sethome_go", ""}, {"sethome_set", ""}});
  EXPECT_THAT(ann.chat(), ElementsAre("Home is not set!", "Home set!"));
  EXPECT_EQ(ann.attribute("sethome:home"), "(4,0.5,4)");
}

}  // namespace
}  // namespace loam
