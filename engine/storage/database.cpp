/*
 * Stores a world's rows in SQLite, saving on a second connection and thread while the first
 * connection reads. A `Transaction` gathers rows in maps and hands them to `write_beside`, which
 * keeps them as `pending_` and starts the writer. Every read looks in `pending_` before the file,
 * so rows under way are already visible. `finish_writing` collects the outcome: stored rows leave
 * `pending_`, while failed ones stay and go again with the next write. The members of `Database`
 * belong to the calling thread; the writer shares only constant rows and its own connection.
 */
#include "engine/storage/database.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <map>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/storage/bytes.h"
#include "engine/storage/sqlite.h"

namespace loam {
namespace {

// Kept in the file's `user_version`, which SQLite starts at 0, so a new file differs from one of
// this format.
constexpr int format_version = 1;

// In the order of `BlockTable` and `NameTable`.
constexpr std::string_view block_table_names[] = {"nodes", "objects"};
// The enum's value is the index here, so a change of order in one place alone would send rows to
// the wrong table: `NameTable::rollback` is 3 and means "rollback_log".
constexpr std::string_view name_table_names[] = {"world", "players", "modules", "rollback_log"};

// The statements of one table, prepared once per connection. Preparing needs the table to exist,
// so a `Table` is built only after `check` has run on the file. A table's name cannot be a bound
// parameter and is therefore part of the text.
struct Table {
  Table(const SqliteFile& file, std::string_view name)
      : read(file, cat("SELECT data FROM ", name, " WHERE key = ?")),
        keys(file, cat("SELECT key FROM ", name, " ORDER BY key")),
        write(file, cat("INSERT OR REPLACE INTO ", name, " (key, data) VALUES (?, ?)")),
        erase(file, cat("DELETE FROM ", name, " WHERE key = ?")) {}

  SqliteStatement read, keys, write, erase;
};

// SQLite's integers are signed, hence the cast; `BlockPos::from_key` turns the key back.
std::int64_t key_of(BlockPos block) { return static_cast<std::int64_t>(block.key()); }

std::optional<std::string> read_row(const Table& table, auto key) {
  auto query = table.read.run();
  if (!query.bind(key).next()) return std::nullopt;
  return query.bytes();
}

void create_tables(const SqliteFile& file) {
  for (std::string_view name : block_table_names) {
    file.execute(cat("CREATE TABLE ", name, " (key INTEGER PRIMARY KEY, data BLOB NOT NULL)"));
  }
  for (std::string_view name : name_table_names) {
    file.execute(cat("CREATE TABLE ", name, " (key TEXT PRIMARY KEY, data BLOB NOT NULL)"));
  }
  // Set in the same transaction as the tables, so the file never has the version without them.
  file.execute(cat("PRAGMA user_version = ", format_version));
}

/// Writes nothing to a file that it refuses.
void check(const SqliteFile& file, std::string_view path) {
  // The synchronous mode cannot be changed inside a transaction, so it comes before `BEGIN`.
  file.execute("PRAGMA synchronous = FULL; BEGIN EXCLUSIVE");
  const int version = parse_int(file.ask("PRAGMA user_version")).value_or(0);
  if (version > format_version) {
    throw Error(
        cat(path, " has the newer format ", version, "; open it with a newer version of the program"));
  }
  // Version 0 is accepted only from a file without any tables, which is a new one. With tables in
  // it, version 0 falls through to the error below.
  if (version == 0 && file.ask("SELECT count(*) FROM sqlite_master") == "0") {
    create_tables(file);
  } else if (version != format_version || file.ask("PRAGMA quick_check(1)") != "ok") {
    throw Error(cat(path, " is damaged; restore it from a backup"));
  }
  // The journal mode cannot be changed inside a transaction either. WAL lets one connection read
  // while the other writes.
  file.execute("COMMIT; PRAGMA journal_mode = WAL");
}

/// By its permissions, which the system would let an administrator pass over.
bool is_marked_read_only(const std::filesystem::path& path) {
  using std::filesystem::perms;
  // A file that does not exist yet gives unknown permissions, which have the write bits set, so it
  // does not count as read-only and can be created.
  std::error_code unknown;
  const perms permissions = std::filesystem::status(path, unknown).permissions();
  return (permissions & (perms::owner_write | perms::group_write | perms::others_write)) == perms::none;
}

}  // namespace

// A row is in one of three states: it has data, it has a maker, or it has neither and erases what
// is stored. `bytes` may be called only on a row that does not erase.
struct Database::Row {
  bool erases() const { return !data && !maker; }
  std::string bytes() const { return maker ? maker->make() : *data; }

  /// Nothing for a row to erase, or one that is made.
  std::optional<std::string> data;
  // May run on the writer's thread and, for a read of a pending row, on the caller's at the same
  // time, which is why the maker must not change.
  std::shared_ptr<const RowMaker> maker;
  Packing packing = Packing::as_is;
};

struct Database::Rows {
  /// Keeps the rows of `older` that these do not replace.
  void take_older(const Rows& older) {
    // `insert` leaves a key alone that is already there, so the newer row wins, also when it is an
    // erasure.
    for (std::size_t i = 0; i < blocks.size(); ++i)
      blocks[i].insert(older.blocks[i].begin(), older.blocks[i].end());
    for (std::size_t i = 0; i < names.size(); ++i)
      names[i].insert(older.names[i].begin(), older.names[i].end());
  }

  std::array<std::map<std::int64_t, Row>, std::size(block_table_names)> blocks;
  // `std::less<>` allows a search by `string_view` without building a string.
  std::array<std::map<std::string, Row, std::less<>>, std::size(name_table_names)> names;
};

/// Another process that opens the world is refused at once. It is a lock of its own rather than SQLite's, so
/// that this process can read the file while its writer stores a save.
struct Database::Lock {
  explicit Lock(const std::string& path)
      : descriptor(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (descriptor < 0)
      throw Error(cat(path, " cannot be opened; check that it and its directory are writable"));
    // The descriptor is closed by hand on failure, because a destructor does not run for an object
    // whose constructor throws.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
      ::close(descriptor);
      throw Error(cat(path, " is locked: the world is in use by another process; stop that one first"));
    }
  }
  Lock(const Lock&) = delete;
  // Only once SQLite has let go of the file, for closing any descriptor of it drops the locks that SQLite
  // holds.
  ~Lock() { ::close(descriptor); }

  const int descriptor;
};

// One SQLite connection with its prepared statements and compressors. The first connection checks
// the file or fills a new one; the writer's opens the file after that and relies on it.
struct Database::Connection {
  enum class Role { checks, writes };

  Connection(const std::string& path, Role role) : file(path) {
    if (role == Role::checks) {
      check(file, path);
    } else {
      // This setting belongs to a connection and not to the file, so the writer needs it as well.
      file.execute("PRAGMA synchronous = FULL");
    }
    for (std::string_view name : block_table_names) block_tables.emplace_back(file, name);
    for (std::string_view name : name_table_names) name_tables.emplace_back(file, name);
  }

  const Table& table(BlockTable which) const { return block_tables[static_cast<std::size_t>(which)]; }
  const Table& table(NameTable which) const { return name_tables[static_cast<std::size_t>(which)]; }

  /// In one transaction. Gives the failure.
  std::optional<std::string> store(const Rows& rows) {
    // The failure leaves as a text instead of an exception, since it is handed on through a
    // future. It may also come from a maker or from compression, and then too no row of the batch
    // is stored.
    try {
      file.execute("BEGIN");
      for (std::size_t i = 0; i < rows.blocks.size(); ++i) {
        for (const auto& [key, row] : rows.blocks[i]) store(block_tables[i], key, row);
      }
      for (std::size_t i = 0; i < rows.names.size(); ++i) {
        for (const auto& [key, row] : rows.names[i]) store(name_tables[i], std::string_view(key), row);
      }
      file.execute("COMMIT");
      return std::nullopt;
    } catch (const std::exception& error) {
      file.roll_back();
      return error.what();
    }
  }

  void store(const Table& table, auto key, const Row& row) {
    // Erasing a key that is not in the table changes nothing.
    if (row.erases()) {
      table.erase.run().bind(key).next();
      return;
    }
    // `made` has to outlive the reference below, which saves a copy when the row already holds its
    // data.
    const std::string made = row.maker ? row.maker->make() : std::string();
    const std::string& data = row.maker ? made : *row.data;
    std::string packed;
    if (row.packing != Packing::as_is) {
      packed = (row.packing == Packing::compressed ? compressor : fast_compressor).compress(data);
    }
    table.write.run().bind(key).bind_blob(row.packing == Packing::as_is ? data : packed).next();
  }

  // Declared before the tables and so destroyed after them: the statements are gone when the file
  // closes.
  SqliteFile file;
  std::vector<Table> block_tables, name_tables;
  Compressor compressor, fast_compressor{-1};
};

namespace {

// Gives the row as the file would, packed if it is to be packed. The standard level serves for
// both kinds of compression: the bytes may differ from those stored later, but they unpack to the
// same data.
std::optional<std::string> read_pending(const auto* row) {
  if (row->erases()) return std::nullopt;
  return row->packing == Packing::as_is ? row->bytes() : compress(row->bytes());
}

template <typename Key>
void apply_pending(std::vector<Key>& keys, const auto& rows) {
  // Every pending key is taken out first and comes back only if its row does not erase, so none
  // appears twice. With 1, 2, 3 in the file, 2 erased, and 3 and 5 written, 1 is left and the
  // result is 1, 3, 5.
  std::erase_if(keys, [&](const Key& key) { return rows.contains(key); });
  for (const auto& [key, row] : rows) {
    if (!row.erases()) keys.push_back(key);
  }
  std::sort(keys.begin(), keys.end());
}

}  // namespace

// The members are built in the order of their declaration: the lock, then the connection that
// checks, then the writer. They go in reverse, so the lock is released last. In memory there is no
// writer, because a second connection to ":memory:" would open a separate, empty database.
Database::Database(const std::string& file)
    : lock_(file == ":memory:" ? nullptr : std::make_unique<Lock>(file)),
      connection_(std::make_unique<Connection>(file, Connection::Role::checks)),
      writer_(lock_ ? std::make_unique<Connection>(file, Connection::Role::writes) : nullptr) {}

// The task uses `writer_` by reference and must end before that goes. Its outcome is not reported
// here; `finish_writing` has to be called earlier for that.
Database::~Database() {
  if (writing_.valid()) writing_.wait();
}

std::unique_ptr<Database> Database::open(const std::filesystem::path& file) {
  // An absolute path cannot be mistaken for one of SQLite's special names.
  const std::filesystem::path path = std::filesystem::absolute(file);
  // The directory must be writable too, because SQLite keeps its journal files beside the
  // database.
  for (const std::filesystem::path& place : {path, path.parent_path()}) {
    if (is_marked_read_only(place)) throw Error(cat(place.string(), " is read-only; make it writable"));
  }
  return std::unique_ptr<Database>(new Database(path.string()));
}

std::unique_ptr<Database> Database::in_memory() {
  return std::unique_ptr<Database>(new Database(":memory:"));
}

// Null means that the file has to be asked. A row that erases is an answer of its own: there is no
// such row any more, whatever the file still holds. The pointer is good until `pending_` changes.
const Database::Row* Database::pending(BlockTable table, BlockPos block) const {
  if (!pending_) return nullptr;
  const auto& rows = pending_->blocks[static_cast<std::size_t>(table)];
  const auto found = rows.find(key_of(block));
  return found != rows.end() ? &found->second : nullptr;
}

const Database::Row* Database::pending(NameTable table, std::string_view name) const {
  if (!pending_) return nullptr;
  const auto& rows = pending_->names[static_cast<std::size_t>(table)];
  const auto found = rows.find(name);
  return found != rows.end() ? &found->second : nullptr;
}

std::optional<std::string> Database::read(BlockTable table, BlockPos block) const {
  if (const Row* row = pending(table, block)) return read_pending(row);
  return read_row(connection_->table(table), key_of(block));
}

std::optional<std::string> Database::read(NameTable table, std::string_view name) const {
  if (const Row* row = pending(table, name)) return read_pending(row);
  return read_row(connection_->table(table), name);
}

std::vector<BlockPos> Database::blocks(BlockTable table) const {
  std::vector<std::int64_t> keys;
  for (auto query = connection_->table(table).keys.run(); query.next();) keys.push_back(query.number());
  if (pending_) apply_pending(keys, pending_->blocks[static_cast<std::size_t>(table)]);
  std::vector<BlockPos> blocks;
  blocks.reserve(keys.size());
  for (const std::int64_t key : keys) blocks.push_back(BlockPos::from_key(key));
  return blocks;
}

std::vector<std::string> Database::names(NameTable table) const {
  std::vector<std::string> names;
  for (auto query = connection_->table(table).keys.run(); query.next();) names.push_back(query.bytes());
  if (pending_) apply_pending(names, pending_->names[static_cast<std::size_t>(table)]);
  return names;
}

void Database::write_beside(std::unique_ptr<Rows> rows) {
  // Rows that the last write failed to store go again, under the newer ones.
  if (writing_.valid()) (void)finish_writing();
  if (pending_) rows->take_older(*pending_);
  pending_ = std::move(rows);
  if (writer_) {
    try {
      writing_ = std::async(std::launch::async,
                            [&writer = *writer_, rows = pending_, stored = std::move(stored_)]() mutable {
                              std::optional<std::string> failure = writer.store(*rows);
                              // Letting go of many rows takes a while, which this thread has.
                              stored.reset();
                              return failure;
                            });
      return;
    } catch (const std::system_error&) {
      // The system has no thread to spare: the rows are stored here, which holds up the caller instead.
    }
  }
  std::promise<std::optional<std::string>> stored;
  stored.set_value((writer_ ? *writer_ : *connection_).store(*pending_));
  writing_ = stored.get_future();
}

std::optional<std::string> Database::finish_writing() {
  if (!writing_.valid()) return std::nullopt;
  std::optional<std::string> failure = writing_.get();
  if (!failure) stored_ = std::move(pending_);
  return failure;
}

bool Database::is_writing() const {
  return writing_.valid() && writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

Database::Transaction::Transaction(Database& database)
    : database_(database), rows_(std::make_unique<Rows>()) {}

Database::Transaction::~Transaction() = default;

void Database::Transaction::write(BlockTable table, BlockPos block, std::string data, Packing packing) {
  rows_->blocks[static_cast<std::size_t>(table)][key_of(block)] = {std::move(data), nullptr, packing};
}

void Database::Transaction::write(BlockTable table, BlockPos block, std::shared_ptr<const RowMaker> data,
                                  Packing packing) {
  rows_->blocks[static_cast<std::size_t>(table)][key_of(block)] = {{}, std::move(data), packing};
}

void Database::Transaction::write(NameTable table, std::string_view name, std::string data) {
  rows_->names[static_cast<std::size_t>(table)][std::string(name)] = {std::move(data)};
}

void Database::Transaction::erase(BlockTable table, BlockPos block) {
  rows_->blocks[static_cast<std::size_t>(table)][key_of(block)] = {};
}

void Database::Transaction::erase(NameTable table, std::string_view name) {
  rows_->names[static_cast<std::size_t>(table)][std::string(name)] = {};
}

void Database::Transaction::commit() {
  commit_beside();
  if (const std::optional<std::string> failure = database_.finish_writing()) throw Error(*failure);
}

void Database::Transaction::commit_beside() {
  assert(rows_ && "a transaction is committed once");
  database_.write_beside(std::move(rows_));
}

}  // namespace loam
