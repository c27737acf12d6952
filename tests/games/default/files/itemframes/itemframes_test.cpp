#include "tests/world.h"

namespace loam {
namespace {

constexpr NodePos frame{0, 1, 3};

TEST(ItemFrame, HoldsOneItemForItsOwnerAcrossARestart) {
  World world({.multiplayer = true});
  auto ann = world.join("ann"), bob = world.join("bob");
  ann.place("itemframes:frame", frame);
  ann.hold("default:torch 10");
  ann.rightclick(frame);
  EXPECT_EQ(ann.count("default:torch"), 9);

  ann.hold("default:pick_steel 1 777");
  ann.rightclick(frame);
  bob.rightclick(frame);
  bob.dig(frame);
  EXPECT_EQ(world.dropped("default:torch"), 1);

  world.restart();
  ann = world.join("ann");
  world.engine().objects.add_entity(frame.centre(), "itemframes:item", "itemframes:frame;default:pick_steel");
  ASSERT_THAT(world.entities("itemframes:item"), SizeIs(1));
  EXPECT_EQ(world.meta(frame).get("item"), "default:pick_steel 1 777");

  ann.dig(frame);
  EXPECT_EQ(world.dropped("default:pick_steel"), 1);
  EXPECT_THAT(world.entities("itemframes:item"), IsEmpty());
}

}  // namespace
}  // namespace loam
