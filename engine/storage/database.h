#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"

namespace loam {

/// What is stored for each map block. Objects move far more often than nodes change, so they have rows of
/// their own.
enum class BlockTable { nodes, objects };
/// What is stored under a name.
enum class NameTable { world, players, modules, rollback };

/// The one SQLite file of a world. Every failure is thrown as an `Error` that a person can act on.
class Database {
 public:
  /// Creates the file when missing and locks it against a second process.
  /// Refuses one that is locked, damaged, read-only or of a newer format.
  static std::unique_ptr<Database> open(const std::filesystem::path& file);
  static std::unique_ptr<Database> in_memory();
  ~Database();

  std::optional<std::string> read(BlockTable table, BlockPos block) const;
  std::optional<std::string> read(NameTable table, std::string_view name) const;
  /// Sorted.
  std::vector<BlockPos> blocks(BlockTable table) const;
  std::vector<std::string> names(NameTable table) const;

  /// All of its changes are stored, or none: it rolls back unless `commit` succeeds.
  class Transaction {
   public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void write(BlockTable table, BlockPos block, std::string_view data);
    void write(NameTable table, std::string_view name, std::string_view data);
    void erase(BlockTable table, BlockPos block);
    void erase(NameTable table, std::string_view name);
    void commit();

   private:
    Database& database_;
    bool committed_ = false;
  };

 private:
  struct Connection;
  explicit Database(const std::string& file);

  std::unique_ptr<Connection> connection_;
};

/// Something whose changes go into the world's periodic save.
class Saveable {
 public:
  virtual ~Saveable() = default;

  /// Writes what has changed since the last successful save, and still counts it as changed.
  virtual void write_changes(Database::Transaction& transaction) = 0;
  /// The transaction was committed; nothing has happened in between.
  virtual void changes_saved() = 0;
};

}  // namespace loam
