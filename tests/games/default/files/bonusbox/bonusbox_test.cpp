/*
 * Opens bonus boxes with a right-click and examines what comes out as dropped item entities. An
 * opened box turns into a second node with a cap node above it, and the tests check that both
 * parts vanish together and that the cap never replaces a node already there.
 */
#include <set>

#include "builtin/game/dropped_item.h"
#include "tests/world.h"

namespace loam {
namespace {

constexpr NodePos bonus{3, 1, 0};

TEST(Bonusbox, GivesThreePrizesOnceAndLeavesNothingWhenDug) {
  World world;
  auto ann = world.join("ann");
  world.set(bonus, "bonusbox:chest");
  ann.rightclick(bonus);
  // The second click must add nothing to the three prizes.
  ann.rightclick(bonus);
  EXPECT_THAT(world.entities("__builtin:item"), SizeIs(3));
  EXPECT_EQ(world.node_name(bonus), "bonusbox:chest_open");
  EXPECT_EQ(world.node_name(bonus.above()), "bonusbox:chest_cap");

  ann.hold("default:axe_steel");
  ann.dig(bonus);
  EXPECT_EQ(world.node_name(bonus.above()), "air");
  for (const char* part : {"bonusbox:chest_open", "bonusbox:chest_cap"})
    EXPECT_EQ(ann.count(part) + world.dropped(part), 0);
}

TEST(Bonusbox, EveryPrizeIsARegisteredItem) {
  World world;
  auto ann = world.join("ann");
  std::set<std::string> prizes;
  // Forty boxes of three make 120 prizes, plenty for more than six kinds to turn up.
  for (int box = 0; box < 40; ++box) {
    world.set(bonus, "bonusbox:chest");
    ann.rightclick(bonus);
    for (const ObjectRef& item : world.entities(DroppedItem::type_name)) {
      const ItemStack& prize = item.entity<DroppedItem>()->stack();
      EXPECT_TRUE(prize.is_known()) << prize;
      prizes.insert(prize.name());
      // Clears the prize away, so that the next round sees its own three only.
      item.remove();
    }
  }
  EXPECT_GT(prizes.size(), 6);
}

TEST(Bonusbox, ItsLidSparesWhatStandsOnIt) {
  World world;
  world.set(bonus, "bonusbox:chest");
  world.set(bonus.above(), "default:chest");
  world.join("ann").rightclick(bonus, {-1, 0, 0});
  EXPECT_EQ(world.node_name(bonus), "bonusbox:chest_open");
  EXPECT_EQ(world.node_name(bonus.above()), "default:chest");
}

}  // namespace
}  // namespace loam
