/*
 * Connects the parts of a map and does the work that involves several of them. Node changes pass
 * through `write`, which updates the block and then tells periodic actions, light and liquids as
 * far as each is concerned. The store, the land maker and the active blocks report back through
 * callbacks set in the constructor, and these pass the news to the other parts and the listener.
 */
#include "engine/map/map_parts.h"

namespace loam {
namespace {

constexpr int seconds_kept_after_use = 30;

}  // namespace

Map::Parts::Parts(Map& map, Database& database, ChunkSource& generator, MapListener& listener,
                  const Clock& clock, Random& random, Log& log)
    : blocks(map.blocks_),
      listener(listener),
      clock(clock),
      log(log),
      store(map.blocks_, map.types_, database, clock, log),
      metadata(store),
      light(map.types_, store),
      liquids(map, map.types_, store, clock, log),
      timers(map.types_, store, clock, log),
      periodic_actions(map.types_, map.blocks_, random, log),
      load_actions(map.types_, store, database, log),
      activity(database, clock),
      land(generator, store, light),
      emerge_queue(store, land),
      active_blocks(store, land) {
  // The callbacks are set once every part exists. They hold `this`, so the object must stay at its
  // address.
  store.on_load = [this](Block& block) { liquids.block_loaded(block); };
  land.on_generated = std::bind_front(&Parts::chunk_generated, this);
  active_blocks.on_activated = [this](Block& block) { block_activated(block); };
  active_blocks.on_deactivated = [this](Block& block) { block_deactivated(block); };
}

void Map::Parts::write(MapCell cell, Node node) {
  const Node old_node = cell.node();
  // Light is not compared: a node that differs in its light byte alone changes nothing.
  if (node.id == old_node.id && node.param2 == old_node.param2) return;
  const bool is_new_type = cell.block->put(cell.index, node);
  blocks.cell_rewritten();
  store.mark_changed(*cell.block);
  if (is_new_type && cell.block->active) periodic_actions.enlist(*cell.block);
  if (!light.treats_alike(old_node.id, node.id)) light.node_changed(cell);
  // Comes after `put`, since `node_changed` reads the new node from the cell and gets only the old
  // one passed in.
  liquids.node_changed(cell, old_node);
}

Block* Map::Parts::load_for_use(BlockPos pos) {
  Block* block = store.load(pos);
  if (block) store.keep(*block, seconds_kept_after_use);
  return block;
}

void Map::Parts::chunk_generated(const ChunkReport& report, std::span<Block* const> blocks) {
  for (Block* block : blocks) {
    // With 5 names known the block's count becomes 5, so numbers 0 to 4 will not run in it.
    load_actions.block_generated(*block);
    liquids.block_generated(*block);
  }
  listener.chunk_generated(report);
}

void Map::Parts::block_activated(Block& block) {
  // Copied because `block` may be gone once the listener has run. From then on the block is found
  // by position.
  const BlockPos pos = block.pos;
  const double seconds_missed = activity.activated(pos);
  timers.block_activated(block);
  periodic_actions.enlist(block);
  listener.block_activated(pos);
  if (Block* still_there = store.find(pos)) load_actions.block_activated(*still_there);
  // Comes last, so the missed time is made up on land that the load actions have already dealt
  // with.
  if (seconds_missed > 0) periodic_actions.catch_up(pos, seconds_missed);
}

void Map::Parts::block_deactivated(Block& block) {
  // Notes the block as inactive, so that its next activation can tell how many seconds it missed.
  activity.deactivated(block.pos);
  timers.block_deactivated(block);
  listener.block_deactivated(block.pos);
}

}  // namespace loam
