/*
 * Stores rows in a database file, closes and reopens it, and checks that it holds what was
 * committed. Writes go through a Transaction, which ends in commit, in commit_beside, whose
 * outcome finish_writing reports, or in nothing, which drops them. The later tests cover opening a
 * file that is in use or spoiled, where the message of the error is what gets compared.
 */
#include "engine/storage/database.h"

#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/storage/bytes.h"
#include "engine/storage/sqlite.h"
#include "tests/scratch_directory.h"
#include "tests/world.h"

namespace loam {
namespace {

// Returns the message of the error, or an empty string if the file opens; the database is then
// closed again at once.
std::string refusal(const std::filesystem::path& file) {
  try {
    Database::open(file);
    return "";
  } catch (const Error& error) {
    return error.what();
  }
}

// The first number in statm is the size of the whole address space in pages, which is what
// RLIMIT_AS limits.
std::size_t bytes_mapped() {
  std::size_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// Made where it is stored.
class MadeRow : public RowMaker {
 public:
  explicit MadeRow(std::string data) : data_(std::move(data)) {}

  std::string make() const override { return data_; }

 private:
  std::string data_;
};

/// Stores a row while the process has room for it, but not for the stack of a new thread.
bool stores_without_a_thread_to_spare() {
  const ScratchDirectory directory;
  auto database = Database::open(directory / "world");
  rlimit limit;
  getrlimit(RLIMIT_AS, &limit);
  rlimit no_room = limit;
  // Leaves 2 MiB above what is mapped now. Only the soft limit is lowered, so the process may
  // raise it again afterwards.
  no_room.rlim_cur = bytes_mapped() + (std::size_t{2} << 20);
  setrlimit(RLIMIT_AS, &no_room);
  {
    Database::Transaction transaction(*database);
    transaction.write(NameTable::players, "ann", "data");
    transaction.commit_beside();
  }
  // Has to come before the limit is lifted, or the row might be stored with room for a thread
  // after all.
  const std::optional<std::string> failure = database->finish_writing();
  setrlimit(RLIMIT_AS, &limit);
  database.reset();
  return !failure && Database::open(directory / "world")->read(NameTable::players, "ann") == "data";
}

TEST(Database, KeepsWhatWasCommittedAndNothingElse) {
  const ScratchDirectory directory;
  // The length is given because the zero byte would otherwise end the string after "a".
  const std::string binary("a\0b", 3);
  auto database = Database::open(directory / "world");
  {
    Database::Transaction transaction(*database);
    transaction.write(BlockTable::nodes, {1900, 0, 0}, binary);
    // An empty value is a stored row and must read back as "", unlike a missing one, which reads
    // as nothing.
    transaction.write(BlockTable::nodes, {-1900, 5, -1}, "");
    transaction.write(NameTable::players, "'; DROP TABLE nodes", "data");
    transaction.commit();
  }
  {
    // Leaves its scope without a commit, so neither the erased block nor Bob may show after the
    // reopening.
    Database::Transaction abandoned(*database);
    abandoned.erase(BlockTable::nodes, {1900, 0, 0});
    abandoned.write(NameTable::players, "bob", "data");
  }
  // The old database is closed first: assigning straight away would open the file while it is
  // still locked.
  database.reset();
  database = Database::open(directory / "world");

  EXPECT_THAT(database->blocks(BlockTable::nodes), ElementsAre(BlockPos{-1900, 5, -1}, BlockPos{1900, 0, 0}));
  EXPECT_EQ(database->read(BlockTable::nodes, {1900, 0, 0}), binary);
  EXPECT_EQ(database->read(BlockTable::nodes, {-1900, 5, -1}), "");
  EXPECT_EQ(database->read(BlockTable::objects, {1900, 0, 0}), std::nullopt);
  EXPECT_THAT(database->names(NameTable::players), ElementsAre("'; DROP TABLE nodes"));
}

TEST(Database, ReadsWhatIsBeingStoredBesideItAsStored) {
  const ScratchDirectory directory;
  auto database = Database::open(directory / "world");
  {
    Database::Transaction transaction(*database);
    transaction.write(BlockTable::nodes, {1, 0, 0}, "old");
    transaction.write(BlockTable::nodes, {2, 0, 0}, "gone");
    transaction.write(NameTable::players, "ann", "old");
    transaction.commit();
  }
  // The second round replaces rows of the first, which may still be on their way to the file, and
  // erases rows that are already gone.
  for (int save = 0; save < 2; ++save) {
    Database::Transaction transaction(*database);
    transaction.write(BlockTable::nodes, {1, 0, 0}, cat("nodes ", save), Packing::compressed);
    transaction.write(BlockTable::nodes, {4, 0, 0}, std::make_shared<MadeRow>(cat("made ", save)),
                      Packing::compressed);
    transaction.erase(BlockTable::nodes, {2, 0, 0});
    transaction.write(BlockTable::nodes, {-3, 0, 0}, "new");
    transaction.erase(NameTable::players, "ann");
    transaction.write(NameTable::players, "bob", "new");
    transaction.commit_beside();

    // Read before finish_writing, so the new rows must show whether or not they have reached the
    // file. Rows packed as compressed come back compressed, and the caller unpacks them.
    EXPECT_EQ(decompress(database->read(BlockTable::nodes, {1, 0, 0}).value()), cat("nodes ", save));
    EXPECT_EQ(decompress(database->read(BlockTable::nodes, {4, 0, 0}).value()), cat("made ", save));
    EXPECT_EQ(database->read(BlockTable::nodes, {2, 0, 0}), std::nullopt);
    EXPECT_THAT(database->blocks(BlockTable::nodes),
                ElementsAre(BlockPos{-3, 0, 0}, BlockPos{1, 0, 0}, BlockPos{4, 0, 0}));
    EXPECT_THAT(database->names(NameTable::players), ElementsAre("bob"));
  }
  EXPECT_EQ(database->finish_writing(), std::nullopt);
  database.reset();
  database = Database::open(directory / "world");

  // The file must end with the rows of the second save, so the two may not be stored out of order.
  EXPECT_EQ(decompress(database->read(BlockTable::nodes, {1, 0, 0}).value()), "nodes 1");
  EXPECT_EQ(decompress(database->read(BlockTable::nodes, {4, 0, 0}).value()), "made 1");
  EXPECT_THAT(database->blocks(BlockTable::nodes),
              ElementsAre(BlockPos{-3, 0, 0}, BlockPos{1, 0, 0}, BlockPos{4, 0, 0}));
  EXPECT_EQ(database->read(NameTable::players, "bob"), "new");
  EXPECT_THAT(database->names(NameTable::players), ElementsAre("bob"));
}

TEST(Database, StillStoresWhenNoThreadCanBeStarted) {
  // In a process of its own, which has no stack of an earlier thread to start the writer on.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The lowered limit stays within the child process. Its result travels as the exit code, since a
  // failed expectation there would not count in this one.
  EXPECT_EXIT(std::exit(stores_without_a_thread_to_spare() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(Database, IsLockedWhileOpen) {
  const ScratchDirectory directory;
  // The first round locks a file it has just created, the second one that already existed.
  for (const char* when : {"new", "reopened"}) {
    const auto database = Database::open(directory / "world");
    EXPECT_THAT(refusal(directory / "world"), HasSubstr("locked")) << when;
  }
}

TEST(Database, RefusesAFileThatItCannotTrustAndLeavesItAlone) {
  using Path = std::filesystem::path;
  const std::pair<const char*, void (*)(const Path&)> cases[] = {
      {"damaged", [](const Path& file) { write_file(file, std::string(5000, 'x')); }},
      {"damaged", [](const Path& file) { std::filesystem::resize_file(file, 8192); }},
      {"damaged", [](const Path& file) { SqliteFile(file).execute("DROP TABLE players"); }},
      {"newer", [](const Path& file) { SqliteFile(file).execute("PRAGMA user_version = 99"); }},
      {"read-only", [](const Path& file) { permissions(file, std::filesystem::perms::owner_read); }},
  };
  for (const auto& [reason, spoil] : cases) {
    const ScratchDirectory directory;
    Database::open(directory / "world");
    spoil(directory / "world");
    // Taken after the spoiling, so it shows whether the refused opening itself changes the file.
    const auto before = read_file(directory / "world");

    EXPECT_THAT(refusal(directory / "world"), HasSubstr(reason));
    // Compared inside EXPECT_TRUE so that a failure prints the reason and not the bytes of both
    // files.
    EXPECT_TRUE(read_file(directory / "world") == before) << reason;
  }
}

}  // namespace
}  // namespace loam
