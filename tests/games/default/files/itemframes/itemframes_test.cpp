/*
 * Hangs a frame, puts items into it and checks who may take them out, what is shown and what
 * survives a restart. The frame's metadata holds the full item, while a separate entity displays
 * it, and the tests compare the two after clicks, digging and reloading. In the multiplayer worlds
 * ann owns the frame and bob is the other player.
 */
#include "tests/world.h"

namespace loam {
namespace {

constexpr NodePos frame{0, 1, 3};

// The frame takes one item from the stack, so the owner is left holding the rest.
void hang_a_frame_with(const TestPlayer& owner, std::string_view item) {
  owner.place("itemframes:frame", frame);
  owner.hold(item);
  owner.rightclick(frame);
}

TEST(ItemFrame, HoldsOneItemForItsOwnerAcrossARestart) {
  World world({.multiplayer = true});
  auto ann = world.join("ann"), bob = world.join("bob");
  hang_a_frame_with(ann, "default:torch 10");
  EXPECT_EQ(ann.count("default:torch"), 9);

  // 777 is the wear of the pick. The owner's click exchanges it for the torch, which drops; bob's
  // click and his digging must then change nothing.
  ann.hold("default:pick_steel 1 777");
  ann.rightclick(frame);
  bob.rightclick(frame);
  bob.dig(frame);
  EXPECT_EQ(world.dropped("default:torch"), 1);

  world.restart();
  ann = world.join("ann");
  // Adds a second view of the item already on show. One of the two has to go, with a line in the
  // log, while the frame keeps the pick and its wear.
  world.engine().objects.add_entity(frame.centre(), "itemframes:item", "itemframes:frame;default:pick_steel");
  ASSERT_THAT(world.entities("itemframes:item"), SizeIs(1));
  EXPECT_THAT(
      world.seen.log,
      Contains("[itemframes] Removing extra default:pick_steel found in itemframes:frame at (0,1,3)"));
  EXPECT_EQ(world.meta(frame).get("item"), "default:pick_steel 1 777");

  ann.dig(frame);
  EXPECT_EQ(world.dropped("default:pick_steel"), 1);
  EXPECT_THAT(world.entities("itemframes:item"), IsEmpty());
}

TEST(ItemFrame, ShowsTheItemBeforeTheBoardAndABypassHolderMayTakeItOut) {
  World world({.multiplayer = true});
  auto ann = world.join("ann"), bob = world.join("bob");
  hang_a_frame_with(ann, "default:torch");

  const int facing = world.node(frame).param2;
  const std::vector<ObjectRef> views = world.entities("itemframes:item");
  ASSERT_THAT(views, SizeIs(1));
  // The item hangs 6.5/16, about 0.41 of a cell, from the middle in the direction of facing, short
  // of the cell's side at 0.5. The yaw turns the opposite way to the facing: 1 gives 2 pi - pi /
  // 2.
  EXPECT_EQ(views[0].pos(), frame.centre() + facedir_to_dir(facing)->centre() * (6.5 / 16));
  EXPECT_DOUBLE_EQ(views[0].yaw(), 2 * pi - facing * pi / 2);
  EXPECT_EQ(views[0].properties().textures.at(0), "default:torch");

  world.engine().accounts.set_privileges("bob", {"interact", "protection_bypass"});
  // With an empty hand the click takes the item out and puts nothing in its place.
  bob.hold("");
  bob.rightclick(frame);
  EXPECT_EQ(world.meta(frame).get("item"), "");
  EXPECT_EQ(world.dropped("default:torch"), 1);
  EXPECT_THAT(world.entities("itemframes:item"), IsEmpty());
  bob.dig(frame);
  EXPECT_EQ(world.dropped("itemframes:frame"), 1);
}

TEST(ItemFrame, AViewSavedWithoutBothNamesShowsNothing) {
  World world;
  // A saved view needs the name of the frame and that of the item, parted by a semicolon. With
  // either missing it shows air and saves itself as an empty string.
  for (const char* saved : {"", "itemframes:frame", "itemframes:frame;"}) {
    const ObjectRef view = world.engine().objects.add_entity({0, 1, 0}, "itemframes:item", saved);
    EXPECT_EQ(view.properties().textures.at(0), "air") << saved;
    EXPECT_EQ(view.entity()->snapshot(), "") << saved;
  }
}

}  // namespace
}  // namespace loam
