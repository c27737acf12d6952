/*
 * Wraps a SQLite connection and its prepared statements so that bad result codes leave as an
 * `Error` that begins with the file's path. A `SqliteFile` must outlive its statements, and a
 * statement its runs, since they refer to one another without ownership. A run binds its
 * parameters in order, steps with `next` and reads the first column. Its destructor readies the
 * statement for another run, so two runs of one statement must not overlap.
 */
#include "engine/storage/sqlite.h"

#include <sqlite3.h>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace loam {
namespace {

// Gives the end of a sentence that `fail` starts with the path, as in "w.db cannot grow: the disk
// is full". Extended result codes are off by default in SQLite, so the plain codes listed here are
// the ones that arrive.
std::string explain(int code) {
  switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "is locked: the world is in use by another process; stop that one first";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "is damaged; restore it from a backup";
    case SQLITE_READONLY:
      return "is read-only; make it and its directory writable";
    case SQLITE_CANTOPEN:
      return "cannot be opened; check that it and its directory are writable";
    case SQLITE_FULL:
      return "cannot grow: the disk is full";
    case SQLITE_IOERR:
      return "cannot be read or written; check that the disk is sound and has room";
    default:
      return cat("cannot be used: ", sqlite3_errstr(code));
  }
}

/// SQLite takes a null pointer for NULL rather than for the empty text.
const char* never_null(std::string_view bytes) { return bytes.empty() ? "" : bytes.data(); }

}  // namespace

SqliteFile::SqliteFile(std::string path) : path_(std::move(path)), handle_(nullptr, sqlite3_close_v2) {
  sqlite3* handle = nullptr;
  // NOMUTEX leaves out SQLite's own lock on the connection, so two threads must not use it at the
  // same time.
  const int code = sqlite3_open_v2(path_.c_str(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  // SQLite can give a handle even when opening fails. Owning it before the check lets the throw
  // close it.
  handle_.reset(handle);
  if (code != SQLITE_OK) fail(code);
  // SQLite may open a file that it cannot write as read-only and still report success, so this is
  // asked for separately.
  if (sqlite3_db_readonly(handle, "main") == 1) fail(SQLITE_READONLY);
}

void SqliteFile::execute(const std::string& sql) const {
  if (const int code = sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr); code != SQLITE_OK)
    fail(code);
}

// No row, NULL and an empty value all come back as the empty string.
std::string SqliteFile::ask(const std::string& sql) const {
  const SqliteStatement statement(*this, sql);
  auto query = statement.run();
  return query.next() ? query.bytes() : "";
}

void SqliteFile::roll_back() const { sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

void SqliteFile::fail(int code) const { throw Error(cat(path_, ' ', explain(code))); }

SqliteStatement::SqliteStatement(const SqliteFile& file, const std::string& sql)
    : file_(file), handle_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* handle = nullptr;
  const int code = sqlite3_prepare_v2(file.handle_.get(), sql.c_str(), -1, &handle, nullptr);
  handle_.reset(handle);
  // Our own statements fail to compile only when a table is missing.
  if (code != SQLITE_OK) file.fail(code == SQLITE_ERROR ? SQLITE_CORRUPT : code);
}

SqliteStatement::Run::Run(const SqliteStatement& statement)
    : file_(statement.file_), handle_(statement.handle_.get()) {}

// The reset ends the run even if rows are left. Clearing the bindings drops the pointers to the
// caller's text, which may be gone by the next run.
SqliteStatement::Run::~Run() {
  sqlite3_reset(handle_);
  sqlite3_clear_bindings(handle_);
}

SqliteStatement::Run& SqliteStatement::Run::bound(int code) {
  if (code != SQLITE_OK) file_.fail(code);
  return *this;
}

SqliteStatement::Run& SqliteStatement::Run::bind(std::int64_t number) {
  // SQLite counts parameters from 1, so the counter goes up first: the first bind fills parameter
  // 1, the second parameter 2.
  return bound(sqlite3_bind_int64(handle_, ++bound_, number));
}

SqliteStatement::Run& SqliteStatement::Run::bind(std::string_view text) {
  return bound(
      sqlite3_bind_text64(handle_, ++bound_, never_null(text), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

SqliteStatement::Run& SqliteStatement::Run::bind_blob(std::string_view bytes) {
  return bound(sqlite3_bind_blob64(handle_, ++bound_, never_null(bytes), bytes.size(), SQLITE_STATIC));
}

bool SqliteStatement::Run::next() {
  const int code = sqlite3_step(handle_);
  if (code != SQLITE_ROW && code != SQLITE_DONE) file_.fail(code);
  return code == SQLITE_ROW;
}

std::int64_t SqliteStatement::Run::number() const { return sqlite3_column_int64(handle_, 0); }

std::string SqliteStatement::Run::bytes() const {
  // The pointer is null for NULL and for an empty blob, and lasts only until the next step or
  // reset, so the bytes are copied. The explicit length keeps zero bytes inside them.
  const auto* data = static_cast<const char*>(sqlite3_column_blob(handle_, 0));
  return data ? std::string(data, sqlite3_column_bytes(handle_, 0)) : std::string();
}

}  // namespace loam
