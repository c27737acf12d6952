/*
 * Exercises object handles: their validity after removal, refusal of bad input, searches,
 * overridden steps, attachment and punches. Each test gets a fresh world with one player and adds
 * probes to it. Several remove or replace things from within a callback, so the engine must cope
 * with changes to an object it is still working on.
 */
#include <limits>

#include "tests/engine/objects/probe.h"

namespace loam {
namespace {

class Handles : public testing::Test {
 protected:
  World world{probe_world()};
  Objects& objects = world.engine().objects;
  TestPlayer ann = world.join("ann");
};

TEST_F(Handles, OneWhoseObjectIsGoneTouchesNothingEvenWhenTheRecordIsUsedAgain) {
  const ObjectRef gone = add_probe(world, {5, 5, 5});
  gone.remove();
  // Searches leave a removed object out at once, not only after the next step.
  EXPECT_THAT(objects.within({5, 5, 5}, 1), IsEmpty());
  EXPECT_FALSE(objects.by_id(gone.id()));
  world.step();

  const ObjectRef heir = add_probe(world, {6, 6, 6});
  // The heir may occupy the same record, so the old handle must be recognised as outdated by more
  // than its place; otherwise these calls would move and remove the heir.
  gone.set_pos({1, 1, 1});
  gone.remove();
  EXPECT_FALSE(gone);
  EXPECT_EQ(gone.entity(), nullptr);
  EXPECT_EQ(heir.pos(), (Vec3{6, 6, 6}));
  EXPECT_GT(heir.id(), gone.id());
}

TEST_F(Handles, BadNumbersAndPlacesAreRefused) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(add_probe(world, {nan, 0, 0}));
  EXPECT_FALSE(add_probe(world, {9000, 0, 0}));
  EXPECT_FALSE(objects.add_entity({}, "test:nothing"));

  const ObjectRef probe = add_probe(world, {1, 2, 3});
  probe.set_pos({0, 40000, 0});
  probe.set_velocity({nan, 0, 0});
  // Each refused call leaves the former value. A velocity or acceleration that is not a number
  // would otherwise spoil the position in the step that follows.
  probe.set_acceleration({0, nan, 0});
  world.step();
  EXPECT_EQ(probe.pos(), (Vec3{1, 2, 3}));
}

TEST_F(Handles, ChangedPropertiesBelongToOneEntity) {
  const ObjectRef first = add_probe(world, {}), second = add_probe(world, {});
  first.change_properties([](ObjectProperties& properties) { properties.nametag = "Rex"; });
  EXPECT_EQ(first.properties().nametag, "Rex");
  EXPECT_TRUE(first.properties().physical);
  // Both probes are of one type, so the change must go to the first one's own properties and not
  // to those they share.
  EXPECT_EQ(second.properties().nametag, "");
}

TEST_F(Handles, SearchesAgreeWithLookingAtEveryObject) {
  Random& random = world.engine().random;
  const auto somewhere = [&] {
    return Vec3{random.real(-40, 40), random.real(-40, 40), random.real(-40, 40)};
  };
  for (int i = 0; i < 300; ++i) add_probe(world, somewhere());
  // Moving and removing objects puts the search index to the test: one that kept an old place
  // would disagree with the plain loop below.
  for (ObjectRef object : objects.all()) {
    if (object.id() % 3 == 0) object.set_pos(somewhere());
    if (object.id() % 7 == 0) object.remove();
  }
  for (double radius : {5.0, 12.0, 30.0, 96.0, 1e9}) {
    const Vec3 centre = somewhere();
    // Reaches one block from the centre's block in every direction, so it holds the origins of 27
    // blocks. An object counts by its block and not by its distance.
    const Box blocks_around = Box::around(BlockPos::of(round_to_node(centre)).origin(), block_size);
    std::vector<ObjectRef> near;
    int around = 0;
    for (ObjectRef object : objects.all()) {
      if (distance(object.pos(), centre) <= radius) near.push_back(object);
      around += blocks_around.contains(BlockPos::of(round_to_node(object.pos())).origin());
    }
    EXPECT_EQ(objects.within(centre, radius), near) << radius;
    EXPECT_EQ(objects.count_around(round_to_node(centre)), around);
  }
}

TEST_F(Handles, AStepMayReplaceItself) {
  const ObjectRef probe = add_probe(world, {});
  std::string calls;
  // The first function replaces itself and then still reads its captured string, so the engine has
  // to keep it alive until it returns. Each step runs one function, hence two steps for both
  // words.
  probe.override_step([&, mark = std::string("first ")](double) {
    probe.override_step([&](double) { calls += "second"; });
    calls += mark;
  });
  world.step(2);
  EXPECT_EQ(calls, "first second");
  EXPECT_EQ(probe.entity<Probe>()->steps, 0);
}

TEST_F(Handles, ARiderMovesWithItsCarrierWhichCannotRideOnIt) {
  const ObjectRef carrier = add_probe(world, {2, 5, 0});
  ann.attach_to(carrier);
  carrier.attach_to(ann);
  // The player already rides on the carrier, so attaching the other way round would close a circle
  // and is ignored.
  EXPECT_FALSE(carrier.parent());

  carrier.set_velocity({2, 0, 0});
  world.wait(0.5);
  EXPECT_NEAR(carrier.pos().x, 3, 1e-9);
  EXPECT_EQ(ann.pos(), carrier.pos());

  carrier.set_pos({3000, 5, 0});
  world.step(2);
  EXPECT_EQ(ann.parent(), carrier);
}

TEST_F(Handles, TheCarrierHearsOnceOfEveryPartingWhileTheChildIsStillThere) {
  const std::function<void(ObjectRef carrier, ObjectRef child)> partings[] = {
      [](ObjectRef, ObjectRef child) { child.detach(); },
      [](ObjectRef, ObjectRef child) { child.remove(); },
      [](ObjectRef carrier, ObjectRef) { carrier.remove(); },
      [&](ObjectRef, ObjectRef child) { child.attach_to(ann); },
  };
  for (const auto& part : partings) {
    const ObjectRef carrier = add_probe(world, {}), child = add_probe(world, {});
    child.attach_to(carrier);
    int notices = 0;
    carrier.entity<Probe>()->on_detach = [&](ObjectRef leaving) {
      // Counts only if the child's handle is still valid during the call. Removing the carrier
      // from here must not cause a second notice, not even in the case where that removal began
      // the parting.
      notices += leaving && leaving == child;
      carrier.remove();
    };
    part(carrier, child);
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(child.parent() == carrier);
  }
}

TEST_F(Handles, APunchHurtsByTheArmorGroups) {
  const Punch blow{.puncher = ann, .tool = ToolCapabilities{.damage_groups = {{"fleshy", 4}}}};
  const ObjectRef probe = add_probe(world, {});
  probe.punch(blow);
  EXPECT_EQ(probe.hp(), 6);

  probe.set_armor_groups({{"fleshy", 100}, {"immortal", 1}});
  probe.punch(blow);
  // At 200 the blow of 4 would do 8 damage, more than the 6 left, so only the parry keeps the
  // probe alive; without it the same blow removes the probe.
  probe.set_armor_groups({{"fleshy", 200}});
  probe.entity<Probe>()->parries = true;
  probe.punch(blow);
  EXPECT_EQ(probe.hp(), 6);

  probe.entity<Probe>()->parries = false;
  probe.punch(blow);
  EXPECT_FALSE(probe);
}

}  // namespace
}  // namespace loam
