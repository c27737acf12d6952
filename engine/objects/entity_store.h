#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/bytes.h"
#include "engine/storage/database.h"

namespace loam {

struct StoredEntity {
  std::string name;
  Vec3 pos, velocity;
  double yaw = 0;
  int hp = 0;
  std::string saved;
  /// The game time at which it was unloaded; nothing while it is active.
  std::optional<double> stored_at;
};

/// The entities that rest in the blocks. In the database a block's row also holds the entities that were
/// active there at the last save. Such a row stays in memory, so that it is never read back while they are
/// still about.
class EntityStore {
 public:
  EntityStore(const Database& database, Log& log) : database_(database), log_(log) {}

  void put(StoredEntity entity);
  /// They all have their `stored_at`.
  std::vector<StoredEntity> take(BlockPos block);
  void erase(BlockPos block);
  void erase_all();

  /// Writes the rows that differ from what the database holds.
  void write_changes(Database::Transaction& transaction, const std::vector<StoredEntity>& active,
                     double game_time);
  void changes_saved();

 private:
  struct Row {
    std::vector<StoredEntity> resting;
    /// Of the entities in the database and of those in the save under way; nothing when that is not known.
    std::optional<std::size_t> fingerprint, next_fingerprint;
    /// The active entities at home here, while a save gathers them. Kept empty, with its room, between saves.
    ByteWriter visitors;
    bool holds_active = false;
    bool damaged = false;
  };

  Row& row(BlockPos block);
  Row& home_of(const StoredEntity& entity);

  const Database& database_;
  Log& log_;
  std::map<BlockPos, Row> rows_;
};

}  // namespace loam
