/*
 * Limits how large a file the program may write, in place of a full disk, and checks that failed
 * saves are reported and harm nothing already stored. The fixture stores a small world, and both
 * tests make the same `changes` to it. One test then lifts the limit and expects the new state,
 * the other shuts down under it and expects the old. What was stored is read back by a fresh
 * process, after the first has ended.
 */
#include "tests/scratch_directory.h"
#include "tests/stress/process/loam_process.h"
#include "tests/world.h"

namespace loam {
namespace {

class FullDisk : public testing::Test {
 protected:
  FullDisk() {
    LoamProcess(directory.path())
        .run(
            "fill -4 0 -4 4 0 4 default:stone\njoin eve\njoin bob\njoin ann\n/clearinv\n/ban eve\n"
            "/set -n motd old\n/setspawn\nset 1 1 0 default:dirt\nquit");
  }

  /// But for the database and the log.
  std::map<std::string, std::string> plain_files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
      const std::string name = entry.path().filename();
      // The prefix also covers the journal files that SQLite keeps beside a database.
      if (!name.starts_with("world.sqlite") && name != "loam.log") files[name] = read_file(entry).value();
    }
    return files;
  }

  void expect_stored(std::string_view node, std::string_view item) const {
    LoamProcess loam(directory.path());
    EXPECT_EQ(loam.run("node 1 1 0")["name"], node);
    EXPECT_EQ(loam.run("join ann\nplayer")["lists"]["main"][0], item);
  }

  // Differs from the fixture's dirt and emptied inventory, so that `expect_stored` can tell the
  // new state from the old.
  static constexpr std::string_view changes = "join ann\nset 1 1 0 default:wood\n/giveme default:apple";
  const ScratchDirectory directory;
};

TEST_F(FullDisk, FailsASaveWhereverItIsCutAndLosesNothingOnceThereIsRoom) {
  LoamProcess loam(directory.path());
  loam.run(changes);
  // In bytes, so that the writing stops at different points. The same process must survive all
  // three failures.
  for (const rlim_t room : {0, 100, 6000}) {
    loam.limit_files(room);
    EXPECT_THAT(loam.ask("save").value("error", ""), HasSubstr("check that the disk is sound and has room"));
  }
  loam.limit_files(0);
  EXPECT_THAT(loam.ask("wait 6")["events"].dump(), HasSubstr("The world could not be saved"));

  loam.limit_files();
  loam.run("save\njoin bob");
  // Killed and not quit, so the stored changes cannot come from a save at shutdown.
  loam.kill();

  EXPECT_THAT(read_file(directory / "loam.log").value(), testing::EndsWith("bob joins the game\n"));
  expect_stored("default:wood", "default:apple");
}

TEST_F(FullDisk, FailsTheShutdownAndLeavesEveryFileAsItWas) {
  LoamProcess loam(directory.path());
  loam.run(cat(changes, "\njoin bob\nas ann"));
  const auto before = plain_files();
  loam.limit_files(5);

  for (const char* line :
       {"/grant bob give", "/setpassword bob new", "/ban bob", "/setspawn", "join newcomer"}) {
    EXPECT_THAT(loam.ask(line)["events"].dump(), HasSubstr("cannot write")) << line;
  }

  EXPECT_FALSE(loam.ask("quit")["ok"]);
  EXPECT_EQ(loam.finish(), 1);
  EXPECT_THAT(loam.complaints(), HasSubstr("The world could not be saved"));
  // The maps compare names as well as contents, so a leftover temporary file would fail here too.
  EXPECT_EQ(plain_files(), before);
  expect_stored("default:dirt", "");
}

}  // namespace
}  // namespace loam
