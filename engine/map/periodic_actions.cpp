/*
 * Runs periodic actions on random nodes of active blocks, spreading the blocks over each action's
 * interval. enlist() gives a block its phase in a schedule, step() runs the phases that time has
 * passed since the last step, and run() draws the nodes and calls the handler. catch_up() goes
 * straight to run() with a raised probability. Handlers may add actions meanwhile, so the loops
 * around them count by index and the schedules live behind pointers.
 */
#include "engine/map/periodic_actions.h"

#include <cassert>
#include <climits>
#include <cmath>

#include "engine/map/searches.h"

namespace loam {
namespace {

/// Above this it is quicker to look at every cell than to draw a gap for every hit among all cells.
constexpr double highest_probability_for_jumping = 1.0 / 24;

// A chance below 1 counts as 1, which also keeps the division from zero.
double probability_of(const PeriodicAction& action) { return 1.0 / std::max(1, action.chance); }

}  // namespace

void PeriodicActions::add(PeriodicAction action) {
  actions_.push_back(action);
  // Both sets are looked up before the action is moved into its schedule.
  const NodeSet* nodes = &types_.node_set(action.nodenames);
  const NodeSet* neighbours = action.neighbors.empty() ? nullptr : &types_.node_set(action.neighbors);
  schedules_.push_back(
      std::make_unique<Schedule>(Schedule{std::move(action), nodes, neighbours, schedules_.size(), {}}));
  if (blocks_.size() == 0) return;
  for (const BlockPos pos : blocks_.positions()) {
    const Block* block = blocks_.find(pos);
    assert(block && "each position that the index gives has its block");
    if (block->active) enlist(*schedules_.back(), *block);
  }
}

void PeriodicActions::enlist(const Block& block) {
  for (const auto& schedule : schedules_) enlist(*schedule, block);
}

void PeriodicActions::enlist(Schedule& schedule, const Block& block) {
  if (!block.may_hold(*schedule.nodes)) return;
  // The low 32 bits become a fraction from 0 up to but not including 1: 0x80000000 gives 0.5. The
  // same block and salt give the same phase, so enlisting twice leaves one turn, while the salt
  // sets actions apart.
  const double phase = std::ldexp(static_cast<std::uint32_t>(mix_seed(block.pos.key(), schedule.salt)), -32);
  schedule.turns.insert({phase, block.pos});
}

void PeriodicActions::catch_up(BlockPos pos, double seconds_missed) {
  for (std::size_t i = 0; i < schedules_.size(); ++i) {
    const Schedule& schedule = *schedules_[i];
    const double runs = std::floor(seconds_missed / schedule.action.interval);
    const Block* block = blocks_.find(pos);
    // Written as a negation so that a NaN, as from 0 / 0, is skipped too.
    if (!schedule.action.catch_up || !(runs >= 1) || !block || !block->may_hold(*schedule.nodes)) continue;
    // The chance of at least one hit in all missed runs. With interval 10, chance 50 and 35
    // seconds missed, 3 runs give 1 - 0.98^3, about 0.059.
    run(schedule, *block, 1 - std::pow(1 - probability_of(schedule.action), runs));
  }
}

void PeriodicActions::step(double now, double dtime) {
  const double before = last_step_.value_or(now - dtime);
  last_step_ = now;
  for (std::size_t i = 0; i < schedules_.size(); ++i) {
    Schedule& schedule = *schedules_[i];
    if (schedule.turns.empty()) continue;
    // A step as long as the interval would pass some phases more than once; each block gets one
    // run instead.
    if (schedule.action.interval <= dtime) {
      run_turns(schedule, 0, 1);
      continue;
    }
    const double from = before / schedule.action.interval, to = now / schedule.action.interval;
    // With interval 10, a step from 9.5 to 10.5 goes from 0.95 to 1.05, so it runs the phases from
    // 0.95 up to 1, then from 0 up to 0.05. The upper end is left out, so the next step can begin
    // there without a repeat.
    const bool wraps = std::floor(to) > std::floor(from);
    run_turns(schedule, from - std::floor(from), wraps ? 1 : to - std::floor(to));
    if (wraps) run_turns(schedule, 0, to - std::floor(to));
  }
}

// Handlers only ever add turns, which leaves the iterator valid.
void PeriodicActions::run_turns(Schedule& schedule, double from_phase, double to_phase) {
  auto turn = schedule.turns.lower_bound({from_phase, {INT_MIN, INT_MIN, INT_MIN}});
  while (turn != schedule.turns.end() && turn->phase < to_phase) {
    const Block* block = blocks_.find(turn->block);
    if (block && block->active && block->may_hold(*schedule.nodes)) {
      run(schedule, *block, probability_of(schedule.action));
      ++turn;
    } else {
      turn = schedule.turns.erase(turn);
    }
  }
}

void PeriodicActions::run(const Schedule& schedule, const Block& block, double probability) {
  const NodeSet* neighbours = schedule.neighbours;
  if (neighbours && !may_lie_in(blocks_, Box::around(block.pos.origin(), block_size), *neighbours)) return;
  for (const NodePos pos : draw_nodes(block, *schedule.nodes, probability)) {
    const Node node = blocks_.node_at(pos);
    // An earlier handler in this loop may have changed the node or its neighbours since the draw,
    // so both are checked now.
    if (!schedule.nodes->contains(node) || (neighbours && !find_nearest(blocks_, pos, 1, *neighbours)))
      continue;
    const ModuleScope running(log_, schedule.action.mod_origin);
    schedule.action.action(pos, node);
  }
}

// The number of misses before each hit is geometric, so one draw a hit does for one draw a node.
std::vector<NodePos> PeriodicActions::draw_nodes(const Block& block, const NodeSet& nodes,
                                                 double probability) {
  const double log_of_miss = std::log1p(-probability);
  const auto misses = [&] {
    if (probability >= 1) return 0;
    // With probability 1/50 a draw of 0.5 gives ln 0.5 / ln 0.98, about 34.3, hence 34 misses. The
    // cap comes before the cast, as a huge quotient would not fit an int.
    return static_cast<int>(std::min<double>(std::log(1 - random_.real()) / log_of_miss, block_volume));
  };
  std::vector<NodePos> drawn;
  if (probability <= highest_probability_for_jumping) {
    // Gaps count all cells here, and a hit on an unwanted node is dropped, which leaves the wanted
    // ones their probability.
    for (int index = misses(); index < block_volume; index += 1 + misses()) {
      if (nodes.contains(block[index])) drawn.push_back(block.pos_of(index));
    }
    return drawn;
  }
  for (int index = 0, to_skip = misses(); index < block_volume; ++index) {
    // Gaps count only wanted nodes here: the short circuit leaves to_skip alone on others.
    if (!nodes.contains(block[index]) || to_skip-- > 0) continue;
    drawn.push_back(block.pos_of(index));
    to_skip = misses();
  }
  return drawn;
}

}  // namespace loam
