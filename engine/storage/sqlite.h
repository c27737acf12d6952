// The little of SQLite that the world database needs, with every failure thrown as an `Error`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace loam {

class SqliteFile {
 public:
  explicit SqliteFile(std::string path);

  void execute(const std::string& sql) const;
  /// The first value that the query gives.
  std::string ask(const std::string& sql) const;
  /// Does nothing outside a transaction, and never throws.
  void roll_back() const;

  /// Throws what the result code means for this world.
  [[noreturn]] void fail(int code) const;

 private:
  friend class SqliteStatement;

  std::string path_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

/// Prepared once, run often.
class SqliteStatement {
 public:
  SqliteStatement(const SqliteFile& file, const std::string& sql);

  /// One run of the statement. What is bound must outlive it.
  class Run {
   public:
    explicit Run(const SqliteStatement& statement);
    Run(const Run&) = delete;
    ~Run();

    Run& bind(std::int64_t number);
    Run& bind(std::string_view text);
    Run& bind_blob(std::string_view bytes);
    /// False when there are no more rows.
    bool next();
    /// The first column of the row.
    std::int64_t number() const;
    std::string bytes() const;

   private:
    Run& bound(int code);

    const SqliteFile& file_;
    sqlite3_stmt* handle_;
    int bound_ = 0;
  };

  Run run() const { return Run(*this); }

 private:
  const SqliteFile& file_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

}  // namespace loam
