#pragma once

#include <optional>
#include <set>
#include <utility>

#include "engine/map/block_store.h"
#include "engine/map/map.h"

namespace loam {

/// A timer lives in its block. Those of the active blocks are also queued by the time they are due.
class NodeTimers {
 public:
  NodeTimers(const ItemTypes& types, BlockStore& store, const Clock& clock, Log& log)
      : types_(types), store_(store), clock_(clock), log_(log) {}

  void start(MapCell cell, NodeTimer timer);
  void stop(MapCell cell);
  std::optional<NodeTimer> state(MapCell cell) const;

  void block_activated(const Block& block);
  void block_deactivated(const Block& block);
  void step();

 private:
  using Entry = std::pair<double, NodePos>;

  void fire(NodePos pos);

  const ItemTypes& types_;
  BlockStore& store_;
  const Clock& clock_;
  Log& log_;
  std::set<Entry> queue_;
};

}  // namespace loam
