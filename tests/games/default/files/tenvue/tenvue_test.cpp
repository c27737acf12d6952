/*
 * Changes the item in a player's hand and watches the name on the HUD and the textures on the
 * model follow it. Updates are limited to one a second, so the tests move time to either side of
 * that limit.
 */
#include "tests/world.h"

namespace loam {
namespace {

TEST(WieldedView, NamesAndDrawsANewItemAtMostOnceASecond) {
  World world;
  auto ann = world.join("ann");
  world.wait(1.5);

  ann.hold("default:sword_steel");
  world.step();
  ann.hold("default:stone");
  world.wait(0.5);
  EXPECT_EQ(ann.hud("itemname").value().text, "Steel Sword");
  EXPECT_THAT(ann.properties().textures,
              ElementsAre("character.png", "blank.png", "default_tool_steelsword.png", "blank.png"));

  // 1.1 seconds have now passed since the sword was shown, so the stone may replace it. Its
  // picture goes in texture 3, where the sword used texture 2.
  world.wait(0.6);
  EXPECT_EQ(ann.hud("itemname").value().text, "Stone");
  EXPECT_EQ(ann.properties().textures.at(3), "default_stone.png");
  world.wait(2);
  EXPECT_EQ(ann.hud("itemname").value().text, "");
}

TEST(WieldedView, ANewItemIsShownOnceASecondHasGatheredAtAnyStepLength) {
  for (const double step : {0.05, 0.1}) {
    World world({.settings = {{"dedicated_server_step", cat(step)}}});
    auto ann = world.join("ann");
    world.wait(1.5);
    ann.hold("default:sword_steel");
    world.step();

    ann.hold("default:stone");
    // At a step of 0.05 this makes 19 steps, and the twentieth below completes the second.
    // Rounding keeps the count right when the division is inexact.
    world.step(static_cast<int>(std::lround(1 / step)) - 1);
    EXPECT_EQ(ann.hud("itemname").value().text, "Steel Sword") << step;
    world.step();
    EXPECT_EQ(ann.hud("itemname").value().text, "Stone") << step;
  }
}

TEST(WieldedView, ShowsAnOwnDescriptionUncolouredAndOnlyTheFirstLineOfATypes) {
  World world({.load = [](Game& game) {
    game.builtin.register_craftitem("test:map", {.description = "Map\nShows the way"});
  }});
  auto ann = world.join("ann");
  ItemStack named = world.stack("default:stick");
  // A stray escape byte and a colour sequence both have to vanish from the shown name.
  named.meta().set("description", cat("\x1b", colorize("#FF0000", "Red"), " Stick"));

  for (const auto& [stack, shown] : {std::pair{named, "Red Stick"}, {world.stack("test:map"), "Map"}}) {
    ann.set_wielded_item(stack);
    world.wait(1.1);
    EXPECT_EQ(ann.hud("itemname").value().text, shown);
  }
}

}  // namespace
}  // namespace loam
