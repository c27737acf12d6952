/*
 * Spoils one database row or one file of a stored world at a time, lets the real program play on
 * it, and checks that the damage is named on standard error and that the damaged bytes are still
 * there. The fixture stores a small world first, so that the rows exist. Each check then spoils,
 * calls `play` and compares. The program has ended whenever the test touches the database or the
 * files, since `play` waits for its exit.
 */
#include "engine/storage/database.h"
#include "tests/scratch_directory.h"
#include "tests/stress/process/loam_process.h"
#include "tests/world.h"

namespace loam {
namespace {

std::string cut_short(std::string bytes) { return bytes.substr(0, bytes.size() / 2); }

// Flips a single bit in the middle, which changes the content but not the length. The bytes must
// not be empty.
std::string altered(std::string bytes) {
  bytes[bytes.size() / 2] ^= 0x10;
  return bytes;
}

class DamagedWorld : public testing::Test {
 protected:
  DamagedWorld() {
    // The fill covers the floor of block (0,0,0), 16 nodes each way, and the boat at 8,1,8 gives
    // the same block an object. The temporary is destroyed at the end of the statement, so no
    // program holds the world when a test starts.
    LoamProcess(directory.path())
        .run("fill -4 0 -4 15 0 15 default:stone\njoin bob\njoin ann\n/spawnentity boats:boat 8,1,8\nquit");
  }

  /// Does what would rewrite every part of the world, whether or not it is allowed to. Gives the complaints.
  std::string play(int expected_status, bool multiplayer = true) {
    LoamProcess loam(directory.path(), multiplayer);
    std::vector<std::string> lines{"join bob", "leave"};
    // One who has never played before, so that an account is added.
    if (multiplayer) lines.push_back(cat("join newcomer", ++newcomers));
    for (const char* line : {"join ann", "set 8 1 9 default:dirt", "/setspawn",
                             "/spawnentity boats:boat 9,1,9", "step 2", "save"}) {
      lines.emplace_back(line);
    }
    for (const std::string& line : lines) {
      // Not `ask`, which throws when the program has ended: with some damage it stops early, and
      // the remaining lines then go unanswered.
      loam.send(line);
      loam.receive();
    }
    EXPECT_EQ(loam.finish(), expected_status) << loam.complaints();
    return loam.complaints();
  }

  /// Spoils a row in each way, plays, and puts the row back.
  void expect_reported_and_kept(auto table, auto key, std::string_view message, int status) {
    // Each access opens the database anew and closes it again, so nothing is held open while the
    // program runs.
    const auto read = [&] { return Database::open(directory / "world.sqlite")->read(table, key).value(); };
    const auto write = [&](std::string_view bytes) {
      const auto database = Database::open(directory / "world.sqlite");
      Database::Transaction transaction(*database);
      transaction.write(table, key, std::string(bytes));
      transaction.commit();
    };
    const std::string whole = read();
    for (const std::string& damaged : {cut_short(whole), altered(whole)}) {
      write(damaged);
      EXPECT_THAT(play(status), HasSubstr(message));
      EXPECT_EQ(read(), damaged) << message;
    }
    write(whole);
  }

  const ScratchDirectory directory;
  int newcomers = 0;
};

TEST_F(DamagedWorld, ARowIsReportedAndNeverWrittenOver) {
  expect_reported_and_kept(BlockTable::nodes, BlockPos{}, "The map block at (0,0,0) is damaged", 1);
  expect_reported_and_kept(BlockTable::objects, BlockPos{}, "The objects of the block at (0,0,0) are damaged",
                           0);
  expect_reported_and_kept(NameTable::players, "bob", "the saved player bob is damaged", 1);
  expect_reported_and_kept(NameTable::world, "record", "restore the world from a backup", 2);
}

TEST_F(DamagedWorld, AFileIsReportedAndKeptWhole) {
  struct Case {
    // `kept_as` is where the same bytes must turn up afterwards: under a new name where the run
    // still ends with 0, under the old one where it fails.
    const char *name, *kept_as, *message;
    int status;
    bool multiplayer = true;
  };
  const Case cases[] = {
      {"ipban.txt", "ipban.txt.damaged", "set aside as ipban.txt.damaged", 0},
      {"beds_spawns", "beds_spawns.damaged", "set aside as beds_spawns.damaged", 0},
      {"effectra", "effectra.damaged", "set aside as effectra.damaged", 0, false},
      {"lumicor_actionqueue", "lumicor_actionqueue.damaged", "set aside as lumicor_actionqueue.damaged", 0},
      {"auth.txt", "auth.txt", "auth.txt is damaged in line 1", 1},
      {"loam.conf", "loam.conf", "loam.conf, line 1: expected", 2},
      {"world.sqlite", "world.sqlite", "world.sqlite is damaged", 2},
  };
  const std::string rubbish = cat("return {\xff", std::string(600, '\0'), "\n");
  // No file is put back, so each case also meets the rubbish of those above it, and the order of
  // the cases matters.
  for (const auto& [name, kept_as, message, status, multiplayer] : cases) {
    write_file(directory / name, rubbish);
    EXPECT_THAT(play(status, multiplayer), HasSubstr(message));
    // A plain truth check, so that a failure prints the name and not 600 zero bytes.
    EXPECT_TRUE(read_file(directory / kept_as) == rubbish) << name;
  }
}

}  // namespace
}  // namespace loam
