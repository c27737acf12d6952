#include "engine/map/node_timers.h"

#include <cmath>

namespace loam {
namespace {

const RunningTimer* timer_of(MapCell cell) {
  if (!cell || !cell.block->extras()) return nullptr;
  const auto& timers = cell.block->extras()->timers;
  const auto found = timers.find(cell.index);
  return found == timers.end() ? nullptr : &found->second;
}

}  // namespace

void NodeTimers::start(MapCell cell, NodeTimer timer) {
  if (!cell || !std::isfinite(timer.timeout) || !std::isfinite(timer.elapsed)) return;
  stop(cell);
  const RunningTimer running{.started = clock_.game_time() - timer.elapsed, .timeout = timer.timeout};
  cell.block->make_extras().timers[cell.index] = running;
  store_.mark_changed(*cell.block);
  if (cell.block->active) queue_.emplace(running.due(), cell.pos());
}

void NodeTimers::stop(MapCell cell) {
  const RunningTimer* running = timer_of(cell);
  if (!running) return;
  queue_.erase({running->due(), cell.pos()});
  cell.block->extras()->timers.erase(cell.index);
  store_.mark_changed(*cell.block);
}

std::optional<NodeTimer> NodeTimers::state(MapCell cell) const {
  const RunningTimer* running = timer_of(cell);
  if (!running) return std::nullopt;
  // To the microsecond, so that twenty steps of 0.05 s make one second exactly.
  return NodeTimer{.timeout = running->timeout,
                   .elapsed = to_the_microsecond(clock_.game_time() - running->started)};
}

void NodeTimers::block_activated(const Block& block) {
  if (!block.extras()) return;
  for (const auto& [index, timer] : block.extras()->timers) queue_.emplace(timer.due(), block.pos_of(index));
}

void NodeTimers::block_deactivated(const Block& block) {
  if (!block.extras()) return;
  for (const auto& [index, timer] : block.extras()->timers) queue_.erase({timer.due(), block.pos_of(index)});
}

void NodeTimers::step() {
  // Listed first, so that a timer which a handler starts waits for the next step, however short it is.
  std::vector<Entry> due;
  for (const Entry& entry : queue_) {
    if (entry.first > clock_.game_time() + time_tolerance) break;
    due.push_back(entry);
  }
  for (const Entry& entry : due) {
    if (queue_.contains(entry)) fire(entry.second);
  }
}

void NodeTimers::fire(NodePos pos) {
  const MapCell cell = store_.find_cell(pos);
  const NodeTimer timer = *state(cell);
  const NodeDef& def = types_.def(cell.node());
  // The timer of an unknown node waits in its block for the node's module to come back.
  if (!def.registered) {
    queue_.erase({timer_of(cell)->due(), pos});
    return;
  }
  stop(cell);
  if (!def.on_timer) return;
  const ModuleScope running(log_, def.mod_origin);
  if (def.on_timer(pos, std::max(timer.elapsed, timer.timeout)))
    start(store_.find_cell(pos), {.timeout = timer.timeout});
}

}  // namespace loam
