#include "tests/world.h"

namespace loam {
namespace {

TEST(PotionShelf, TakesOnlyVesselsAndCannotBeDugWhileItHoldsOne) {
  World world;
  auto ann = world.join("ann");
  const NodePos shelf{0, 1, 2};
  ann.place("vessels:shelf", shelf);

  ann.hold("default:stone");
  EXPECT_FALSE(ann.client().move(own_slot("main", 0), {shelf, "vessels"}));
  ann.hold("elixo:regen");
  ann.move(own_slot("main", 0), {shelf, "vessels"});
  ann.dig(shelf);
  EXPECT_EQ(world.node_name(shelf), "vessels:shelf");

  ann.move({shelf, "vessels", 0}, own_slot("main", 1));
  ann.dig(shelf);
  EXPECT_EQ(world.dropped("vessels:shelf"), 1);
}

}  // namespace
}  // namespace loam
