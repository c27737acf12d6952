// Whichever way a world is set up, the game loads, takes a player in and runs without a word of complaint.
#include "tests/world.h"

namespace loam {
namespace {

struct Mode {
  bool creative = false;
  bool multiplayer = false;
  bool damage = true;
  std::string generator = "v7";
  std::string platform = "Linux";
};

std::string describe(const Mode& mode) {
  return cat(mode.creative ? "creative" : "survival", mode.multiplayer ? " server" : " single-player",
             mode.damage ? " with damage" : " without damage", " on ", mode.generator, " for ",
             mode.platform);
}

TEST(Modes, TheGameStartsAndRunsWithoutAWarning) {
  std::vector<Mode> modes;
  for (const bool creative : {false, true}) {
    for (const bool multiplayer : {false, true}) {
      for (const bool damage : {false, true}) {
        modes.push_back({creative, multiplayer, damage, creative == damage ? "v7" : "v6",
                         multiplayer == damage ? "Linux" : "Android"});
      }
    }
  }
  modes.push_back({.generator = "v6", .platform = "Android"});
  modes.push_back({.creative = true, .multiplayer = true, .generator = "void", .platform = "iOS"});

  for (const Mode& mode : modes) {
    SCOPED_TRACE(describe(mode));
    World world({.multiplayer = mode.multiplayer,
                 .settings = {{"creative_mode", mode.creative ? "true" : "false"},
                              {"enable_damage", mode.damage ? "true" : "false"}},
                 .platform = mode.platform,
                 .generator = mode.generator});
    auto ann = world.join_with_kit("ann");
    if (mode.multiplayer) world.join_with_kit("bob");
    ann.keys({.up = true});
    // Long enough for the creatures of single-player to have tried to spawn.
    world.wait(12);

    EXPECT_GT(ann.hp(), 0);

    // Starting again reads back the world files that the shutdown wrote.
    world.restart();
    world.join("ann");
    world.wait(1);
    EXPECT_THAT(world.seen.warnings, IsEmpty());
  }
}

}  // namespace
}  // namespace loam
