#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/random.h"
#include "engine/map/block_index.h"
#include "engine/map/node_actions.h"

namespace loam {

/// Each action lists the active blocks that hold its nodes, and gives each a fixed moment in its interval. So
/// a step costs only what is due in it.
class PeriodicActions {
 public:
  PeriodicActions(const ItemTypes& types, const BlockIndex& blocks, Random& random, Log& log)
      : types_(types), blocks_(blocks), random_(random), log_(log) {}

  void add(PeriodicAction action);
  const std::vector<PeriodicAction>& all() const { return actions_; }

  /// The block has become active, or is active and holds a new type.
  void enlist(const Block& block);
  /// Gives each node one draw that stands for all the runs of those seconds.
  void catch_up(BlockPos block, double seconds_missed);
  void step(double now, double dtime);

 private:
  struct Turn {
    /// From 0 up to 1.
    double phase;
    BlockPos block;

    auto operator<=>(const Turn&) const = default;
  };
  struct Schedule {
    /// A copy that stays in place while its handler adds further actions.
    PeriodicAction action;
    const NodeSet* nodes;
    /// Null when none are asked for.
    const NodeSet* neighbours;
    std::uint64_t salt;
    /// A block that no longer belongs here is dropped when its turn comes.
    std::set<Turn> turns;
  };

  static void enlist(Schedule& schedule, const Block& block);
  void run_turns(Schedule& schedule, double from_phase, double to_phase);
  void run(const Schedule& schedule, const Block& block, double probability);
  std::vector<NodePos> draw_nodes(const Block& block, const NodeSet& nodes, double probability);

  const ItemTypes& types_;
  const BlockIndex& blocks_;
  Random& random_;
  Log& log_;
  std::vector<PeriodicAction> actions_;
  std::vector<std::unique_ptr<Schedule>> schedules_;
  std::optional<double> last_step_;
};

}  // namespace loam
