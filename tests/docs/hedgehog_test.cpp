// The worked example of docs/adding-a-module.md.
#include "docs/example/hedgehog.h"

#include "tests/world.h"

namespace loam {
namespace {

TEST(Hedgehog, ABrambleRipensAndItsBerriesTameAHedgehog) {
  // The hedgehog module is handed the Mobs module when it is constructed, so Mobs has to be loaded
  // by then.
  World world({.load = [](Game& game) { game.load<Hedgehog>("hedgehog", game.module<Mobs>()); }});
  auto ann = world.join("ann");

  ann.place("hedgehog:bramble", {0, 1, 2});
  world.wait(60);
  ann.rightclick({0, 1, 2});
  EXPECT_EQ(world.dropped("hedgehog:berry"), 3);

  const ObjectRef hedgehog = world.engine().objects.add_entity({1, 1, 0}, "hedgehog:hedgehog");
  // The harvest lies on the ground and not in the hand, so the three berries for the three meals
  // are given separately. Only after the third is the owner checked.
  ann.hold("hedgehog:berry 3");
  for (int meals = 0; meals < 3; ++meals) ann.rightclick(hedgehog);
  EXPECT_EQ(hedgehog.entity<Mob>()->owner, "ann");
  EXPECT_EQ(ann.say("/hedgehogs"), "Hedgehogs near you: 1");
}

}  // namespace
}  // namespace loam
