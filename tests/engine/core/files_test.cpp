/*
 * Checks that file writes are all or nothing, that private files stay private and that damaged
 * files are kept. The tests work in scratch directories and use the ".tmp" name through which a
 * write passes on its way to the target.
 */
#include "engine/core/files.h"

#include "tests/scratch_directory.h"
#include "tests/world.h"

namespace loam {
namespace {

TEST(Files, AFailedWriteIsReportedAndLeavesTheOldContent) {
  const ScratchDirectory directory;
  ASSERT_TRUE(write_file(directory / "homes", "old"));
  // A directory under the temporary name makes the write fail before the target is touched.
  std::filesystem::create_directory(directory / "homes.tmp");

  EXPECT_FALSE(write_file(directory / "homes", "new"));

  EXPECT_EQ(read_file(directory / "homes"), "old");
  EXPECT_EQ(read_file(directory / "missing"), std::nullopt);
  // A missing file reads as nothing, but a path that exists and cannot be read as a file throws,
  // so the two cases cannot be confused.
  EXPECT_THROW(read_file(directory / "homes.tmp"), Error);
}

TEST(Files, ASecretStaysPrivateAfterACrashedWrite) {
  using std::filesystem::perms;
  const ScratchDirectory directory;
  // A leftover temporary file with ordinary permissions must not pass them on to the secret that
  // is written through the same name.
  ASSERT_TRUE(write_file(directory / "auth.tmp", "half"));
  ASSERT_TRUE(write_file(directory / "auth", "secret", Readers::owner_only));
  EXPECT_EQ(std::filesystem::status(directory / "auth").permissions(),
            perms::owner_read | perms::owner_write);
}

TEST(Files, SettingAsideOverwritesNothing) {
  const ScratchDirectory directory;
  const Log log([](LogLevel, std::string_view) {});
  const WorldFiles files(directory.path(), log);
  for (const char* content : {"first", "second"}) {
    files.write("homes", content);
    // Setting aside moves the file away, so "homes" is gone afterwards. The second round finds
    // "homes.damaged" taken and uses the suffix ".2".
    files.set_aside("homes");
  }
  EXPECT_EQ(files.read("homes"), std::nullopt);
  EXPECT_EQ(files.read("homes.damaged"), "first");
  EXPECT_EQ(files.read("homes.damaged.2"), "second");
}

}  // namespace
}  // namespace loam
