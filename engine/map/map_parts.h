// What a map is made of. Only the map's own source files include this.
#pragma once

#include "engine/map/active_blocks.h"
#include "engine/map/activity_record.h"
#include "engine/map/emerge_queue.h"
#include "engine/map/liquids.h"
#include "engine/map/load_actions.h"
#include "engine/map/map.h"
#include "engine/map/node_metadata.h"
#include "engine/map/node_timers.h"
#include "engine/map/periodic_actions.h"

namespace loam {

struct Map::Parts {
  Parts(Map& map, Database& database, ChunkSource& generator, MapListener& listener, const Clock& clock,
        Random& random, Log& log);

  /// Every change of a node ends here.
  void write(MapCell cell, Node node);
  /// Loads a stored block for a caller, who may go on using it for a while.
  Block* load_for_use(BlockPos pos);

  void chunk_generated(const ChunkReport& report, std::span<Block* const> blocks);
  void block_activated(Block& block);
  void block_deactivated(Block& block);

  BlockIndex& blocks;
  MapListener& listener;
  const Clock& clock;
  Log& log;
  bool reports_changes = false;

  BlockStore store;
  NodeMetadata metadata;
  Light light;
  Liquids liquids;
  NodeTimers timers;
  PeriodicActions periodic_actions;
  LoadActions load_actions;
  ActivityRecord activity;
  LandMaker land;
  EmergeQueue emerge_queue;
  ActiveBlocks active_blocks;
};

}  // namespace loam
