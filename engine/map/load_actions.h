#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/map/block_store.h"
#include "engine/map/node_actions.h"

namespace loam {

/// The world numbers its run-once actions in the order in which it first met their names, and each block
/// remembers how many of them it is past.
class LoadActions : public Saveable {
 public:
  LoadActions(const ItemTypes& types, BlockStore& store, const Database& database, Log& log);

  void add(LoadAction action);
  const std::vector<LoadAction>& all() const { return actions_; }

  /// New land is past all the run-once actions that there are.
  void block_generated(Block& block) const { block.load_actions_passed = known_names_.size(); }
  void block_activated(Block& block);

  void write_changes(Database::Transaction& transaction) override;
  void changes_saved() override { saved_name_count_ = known_names_.size(); }

 private:
  struct Trigger {
    const NodeSet* nodes;
    /// It runs in the blocks that are past no more actions than this.
    std::size_t number;
  };

  std::size_t number_of(const std::string& name);
  void run(LoadAction action, const NodeSet& nodes, BlockPos pos);

  const ItemTypes& types_;
  BlockStore& store_;
  Log& log_;
  std::vector<LoadAction> actions_;
  /// One for each action.
  std::vector<Trigger> triggers_;
  std::vector<std::string> known_names_;
  std::size_t saved_name_count_ = 0;
};

}  // namespace loam
