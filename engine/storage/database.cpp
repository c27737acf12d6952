#include "engine/storage/database.h"

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/storage/sqlite.h"

namespace loam {
namespace {

constexpr int format_version = 1;

// In the order of `BlockTable` and `NameTable`.
constexpr std::string_view block_table_names[] = {"nodes", "objects"};
constexpr std::string_view name_table_names[] = {"world", "players", "modules", "rollback_log"};

struct Table {
  Table(const SqliteFile& file, std::string_view name)
      : read(file, cat("SELECT data FROM ", name, " WHERE key = ?")),
        keys(file, cat("SELECT key FROM ", name, " ORDER BY key")),
        write(file, cat("INSERT OR REPLACE INTO ", name, " (key, data) VALUES (?, ?)")),
        erase(file, cat("DELETE FROM ", name, " WHERE key = ?")) {}

  SqliteStatement read, keys, write, erase;
};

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
  file.execute(cat("PRAGMA user_version = ", format_version));
}

/// Takes the lock for good, and writes nothing to a file that it refuses.
void lock_and_check(const SqliteFile& file, std::string_view path) {
  file.execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = FULL; BEGIN EXCLUSIVE");
  const int version = parse_int(file.ask("PRAGMA user_version")).value_or(0);
  if (version > format_version) {
    throw Error(
        cat(path, " has the newer format ", version, "; open it with a newer version of the program"));
  }
  if (version == 0 && file.ask("SELECT count(*) FROM sqlite_master") == "0") {
    create_tables(file);
  } else if (version != format_version || file.ask("PRAGMA quick_check(1)") != "ok") {
    throw Error(cat(path, " is damaged; restore it from a backup"));
  }
  file.execute("COMMIT; PRAGMA journal_mode = WAL");
}

/// By its permissions, which the system would let an administrator pass over.
bool is_marked_read_only(const std::filesystem::path& path) {
  using std::filesystem::perms;
  std::error_code unknown;
  const perms permissions = std::filesystem::status(path, unknown).permissions();
  return (permissions & (perms::owner_write | perms::group_write | perms::others_write)) == perms::none;
}

}  // namespace

struct Database::Connection {
  explicit Connection(const std::string& path) : file(path) {
    lock_and_check(file, path);
    for (std::string_view name : block_table_names) block_tables.emplace_back(file, name);
    for (std::string_view name : name_table_names) name_tables.emplace_back(file, name);
  }

  const Table& table(BlockTable which) const { return block_tables[static_cast<std::size_t>(which)]; }
  const Table& table(NameTable which) const { return name_tables[static_cast<std::size_t>(which)]; }

  SqliteFile file;
  std::vector<Table> block_tables, name_tables;
};

Database::Database(const std::string& file) : connection_(std::make_unique<Connection>(file)) {}

Database::~Database() = default;

std::unique_ptr<Database> Database::open(const std::filesystem::path& file) {
  // An absolute path cannot be mistaken for one of SQLite's special names.
  const std::filesystem::path path = std::filesystem::absolute(file);
  for (const std::filesystem::path& place : {path, path.parent_path()}) {
    if (is_marked_read_only(place)) throw Error(cat(place.string(), " is read-only; make it writable"));
  }
  return std::unique_ptr<Database>(new Database(path.string()));
}

std::unique_ptr<Database> Database::in_memory() {
  return std::unique_ptr<Database>(new Database(":memory:"));
}

std::optional<std::string> Database::read(BlockTable table, BlockPos block) const {
  return read_row(connection_->table(table), key_of(block));
}

std::optional<std::string> Database::read(NameTable table, std::string_view name) const {
  return read_row(connection_->table(table), name);
}

std::vector<BlockPos> Database::blocks(BlockTable table) const {
  std::vector<BlockPos> blocks;
  for (auto query = connection_->table(table).keys.run(); query.next();) {
    blocks.push_back(BlockPos::from_key(query.number()));
  }
  return blocks;
}

std::vector<std::string> Database::names(NameTable table) const {
  std::vector<std::string> names;
  for (auto query = connection_->table(table).keys.run(); query.next();) names.push_back(query.bytes());
  return names;
}

Database::Transaction::Transaction(Database& database) : database_(database) {
  database_.connection_->file.execute("BEGIN");
}

Database::Transaction::~Transaction() {
  if (!committed_) database_.connection_->file.roll_back();
}

void Database::Transaction::write(BlockTable table, BlockPos block, std::string_view data) {
  database_.connection_->table(table).write.run().bind(key_of(block)).bind_blob(data).next();
}

void Database::Transaction::write(NameTable table, std::string_view name, std::string_view data) {
  database_.connection_->table(table).write.run().bind(name).bind_blob(data).next();
}

void Database::Transaction::erase(BlockTable table, BlockPos block) {
  database_.connection_->table(table).erase.run().bind(key_of(block)).next();
}

void Database::Transaction::erase(NameTable table, std::string_view name) {
  database_.connection_->table(table).erase.run().bind(name).next();
}

void Database::Transaction::commit() {
  database_.connection_->file.execute("COMMIT");
  committed_ = true;
}

}  // namespace loam
