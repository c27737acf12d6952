/*
 * Runs load actions on the matching nodes of blocks that become active. A run-once action is known
 * by the place of its name in a saved list, and a block's count says how many places it is past.
 * Blocks keep these counts, so the list may only grow at its end.
 */
#include "engine/map/load_actions.h"

#include <limits>

#include "engine/core/value.h"

namespace loam {
namespace {

constexpr std::string_view row_name = "load_actions";

}  // namespace

LoadActions::LoadActions(const ItemTypes& types, BlockStore& store, const Database& database, Log& log)
    : types_(types), store_(store), log_(log) {
  const Value saved = deserialize(database.read(NameTable::world, row_name).value_or("")).value_or(Value());
  // An entry that is not text still takes up its place, so the numbers after it do not shift.
  for (const Value& name : saved.items()) known_names_.push_back(name.text().value_or(""));
  saved_name_count_ = known_names_.size();
}

void LoadActions::add(LoadAction action) {
  // The largest number is never below a block's count, so such an action always qualifies. The
  // trigger is made before `action` is moved from, and shares its index.
  triggers_.push_back({.nodes = &types_.node_set(action.nodenames),
                       .number = action.run_at_every_load ? std::numeric_limits<std::size_t>::max()
                                                          : number_of(action.name)});
  actions_.push_back(std::move(action));
}

void LoadActions::block_activated(Block& activated) {
  const BlockPos pos = activated.pos;
  // A block past 3 of 5 names runs numbers 3 and 4, and its count becomes 5.
  const std::size_t passed = std::exchange(activated.load_actions_passed, known_names_.size());
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    // Looked up for each action, because the handler before may have had the block removed.
    Block* block = store_.find(pos);
    if (!block || triggers_[i].number < passed || !block->may_hold(*triggers_[i].nodes)) continue;
    // The raised count must be saved once a run-once action runs; other actions leave nothing to
    // remember.
    if (!actions_[i].run_at_every_load) store_.mark_changed(*block);
    run(actions_[i], *triggers_[i].nodes, pos);
  }
}

void LoadActions::write_changes(Database::Transaction& transaction) {
  // Names are only ever added, so equal counts mean an unchanged list.
  if (known_names_.size() == saved_name_count_) return;
  transaction.write(NameTable::world, row_name,
                    serialize(Value::list({known_names_.begin(), known_names_.end()})));
}

std::size_t LoadActions::number_of(const std::string& name) {
  const std::size_t number = std::find(known_names_.begin(), known_names_.end(), name) - known_names_.begin();
  if (number == known_names_.size()) known_names_.push_back(name);
  return number;
}

// The action is a copy, because its handler may add further ones.
void LoadActions::run(LoadAction action, const NodeSet& nodes, BlockPos pos) {
  const Block* block = store_.find(pos);
  for (int index = 0; block && index < block_volume; ++index) {
    if (!nodes.contains((*block)[index])) continue;
    const ModuleScope running(log_, action.mod_origin);
    action.action(block->pos_of(index), (*block)[index]);
    // The handler may have removed the block, which ends the loop.
    block = store_.find(pos);
  }
}

}  // namespace loam
