/*
 * Restarts one world in several ways and checks which copy of a kept text the next start reads.
 */
#include "engine/server/shutdown_files.h"

#include "tests/world.h"

namespace loam {
namespace {

TEST(ShutdownFiles, ALoadTakesTheNewerOfTheFileAndTheLatestSave) {
  std::string held;
  std::optional<std::string> loaded;
  // Runs at each start, so `loaded` tells what the latest start read.
  World world({.with_modules = false, .load = [&](Game& game) {
                 ShutdownFiles& files = game.builtin.engine.shutdown_files;
                 files.keep("notes", [&] { return held; });
                 loaded = files.read("notes");
                 game.builtin.register_on_shutdown([&files] { EXPECT_TRUE(files.write("notes")); });
               }});
  EXPECT_EQ(loaded, std::nullopt);

  held = "at the shutdown";
  world.restart();
  EXPECT_EQ(loaded, "at the shutdown");

  held = "at a save";
  ASSERT_TRUE(world.engine().save());
  held = "after it";
  // A kill skips the write at shutdown: "after it" is lost and the file is still the older one,
  // yet the saved text wins.
  world.restart_after_kill();
  EXPECT_EQ(loaded, "at a save");
  EXPECT_EQ(read_file(world.directory() / "notes"), "at the shutdown");

  world.restart([&] { write_file(world.directory() / "notes", "by hand"); });
  EXPECT_EQ(loaded, "by hand");

  world.restart([&] { std::filesystem::remove(world.directory() / "notes"); });
  EXPECT_EQ(loaded, std::nullopt);
}

}  // namespace
}  // namespace loam
