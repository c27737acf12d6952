#pragma once

#include <filesystem>
#include <future>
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

/// How a row is packed on its way into the file.
enum class Packing { as_is, compressed, compressed_fast };

/// A row's data, made where the row is stored, on the writer's thread: it holds its own copy of everything
/// that it reads, and never changes.
class RowMaker {
 public:
  virtual ~RowMaker() = default;
  virtual std::string make() const = 0;
};

/// The one SQLite file of a world. Every failure is thrown as an `Error` that a person can act on.
///
/// A file is written beside the caller, on a thread of its own with a connection of its own, so that storing
/// a save and syncing it holds up no step. Until rows handed over that way are stored, and after a failure
/// until a later write stores them, the database reads as if they were.
class Database {
  struct Row;
  struct Rows;

 public:
  /// Creates the file when missing and locks it against a second process.
  /// Refuses one that is locked, damaged, read-only or of a newer format.
  static std::unique_ptr<Database> open(const std::filesystem::path& file);
  static std::unique_ptr<Database> in_memory();
  /// Waits for the write under way.
  ~Database();

  std::optional<std::string> read(BlockTable table, BlockPos block) const;
  std::optional<std::string> read(NameTable table, std::string_view name) const;
  /// Sorted.
  std::vector<BlockPos> blocks(BlockTable table) const;
  std::vector<std::string> names(NameTable table) const;

  /// Rows gathered in memory and then stored together: all of them, or none. Abandoned, it stores nothing.
  class Transaction {
   public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void write(BlockTable table, BlockPos block, std::string data, Packing packing = Packing::as_is);
    void write(BlockTable table, BlockPos block, std::shared_ptr<const RowMaker> data, Packing packing);
    void write(NameTable table, std::string_view name, std::string data);
    void erase(BlockTable table, BlockPos block);
    void erase(NameTable table, std::string_view name);
    /// Stores the rows and waits for them. Throws `Error` when they cannot be stored; they are then kept to
    /// be stored with the next transaction.
    void commit();
    /// Stores the rows beside the caller, after the write under way; `finish_writing` tells how that went.
    /// When the system has no thread to spare, the caller stores them before this returns.
    void commit_beside();

   private:
    Database& database_;
    std::unique_ptr<Rows> rows_;
  };

  /// Waits for the write under way, and gives its failure.
  std::optional<std::string> finish_writing();
  /// True while rows handed over are being stored.
  bool is_writing() const;

 private:
  struct Lock;
  struct Connection;
  explicit Database(const std::string& file);
  void write_beside(std::unique_ptr<Rows> rows);
  const Row* pending(BlockTable table, BlockPos block) const;
  const Row* pending(NameTable table, std::string_view name) const;

  std::unique_ptr<Lock> lock_;
  /// The one that reads; in memory it also writes.
  std::unique_ptr<Connection> connection_;
  /// Null in memory.
  std::unique_ptr<Connection> writer_;
  /// What has been handed over and is not known to be stored.
  std::shared_ptr<const Rows> pending_;
  /// Rows known to be stored, which the next write lets go of.
  std::shared_ptr<const Rows> stored_;
  std::future<std::optional<std::string>> writing_;
};

/// Something whose changes go into the world's periodic save.
class Saveable {
 public:
  virtual ~Saveable() = default;

  /// Writes what has changed since the last save, and still counts it as changed.
  virtual void write_changes(Database::Transaction& transaction) = 0;
  /// The transaction has been handed to the database, which keeps its rows until they are stored; nothing
  /// has happened in between.
  virtual void changes_saved() = 0;
};

}  // namespace loam
