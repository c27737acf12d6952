#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/storage/database.h"

namespace loam {

/// When each block was last active. It is stored apart from the blocks, a small row for every 4 x 4 x 4 of
/// them, so that merely walking through the land does not make it all need saving.
class ActivityRecord : public Saveable {
 public:
  ActivityRecord(const Database& database, const Clock& clock);

  /// Gives the seconds since the block was last active; 0 if it never was.
  double activated(BlockPos block);
  void deactivated(BlockPos block);
  void forget(BlockPos block);

  void write_changes(Database::Transaction& transaction) override;
  void changes_saved() override { changed_regions_.clear(); }

 private:
  /// 0 for never; a game time in whole seconds; or a flag and the number of the run of the program until
  /// whose end the block was active.
  using Stamp = std::uint32_t;

  Stamp now() const;
  Stamp& stamp_to_change(BlockPos block);

  const Database& database_;
  const Clock& clock_;
  /// When each earlier run made its last save.
  std::vector<Stamp> run_ends_;
  std::map<BlockPos, std::vector<Stamp>> changed_regions_;
};

}  // namespace loam
