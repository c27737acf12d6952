#include "tests/world.h"

namespace loam {
namespace {

void drink(TestPlayer player, std::string_view potion) {
  player.hold(cat("elixo:", potion));
  player.click();
}

TEST(Potions, ChangeOneFactorUntilTheyEndOrAreReplaced) {
  World world;
  auto ann = world.join("ann");
  world.wait(1);

  drink(ann, "speedminus");
  drink(ann, "jumpplus");
  drink(ann, "speedplus");
  EXPECT_EQ(ann.movement_factors(), (MovementFactors{2, 2, 1}));
  EXPECT_EQ(ann.wielded_item().name(), "vessels:glass_bottle");
  EXPECT_FALSE(ann.hud("effect_elixospeedminus"));

  drink(ann, "jumpreset");
  world.wait(10.5);
  EXPECT_EQ(ann.movement_factors(), (MovementFactors{2, 1, 1}));
  EXPECT_EQ(ann.hud("effect_elixospeedplus").value().text, "High speed (20 s)");
  world.wait(20);
  EXPECT_EQ(ann.movement_factors(), MovementFactors{});
}

TEST(Potions, AMoleGetsEachDropOnceAndNothingFromWhatItMayNotDig) {
  World world;
  auto ann = world.join("ann");
  world.fill({{1, 1, 0}, {1, 2, 0}}, "default:stone");
  world.engine().protection.is_protected = [](NodePos pos, std::string_view name) {
    return pos.y == 2 && name == "ann";
  };
  ann.look(-90, 0);

  drink(ann, "mole");
  world.wait(3);

  EXPECT_EQ(world.node_name({1, 1, 0}), "air");
  EXPECT_EQ(world.node_name({1, 2, 0}), "default:stone");
  EXPECT_EQ(ann.count("default:cobble"), 1);
  EXPECT_EQ(world.dropped("default:cobble"), 0);
}

}  // namespace
}  // namespace loam
