#include "games/default/files/bluestone/lumicors/action_queue.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"

namespace loam {
namespace {

template <typename Item, typename Match = std::equal_to<>>
bool begins_with(const std::vector<Item>& whole, const std::vector<Item>& start, Match match = {}) {
  return start.size() <= whole.size() &&
         std::equal(whole.begin(), whole.begin() + start.size(), start.begin(), match);
}

bool begins_with(const CircuitRules& whole, const CircuitRules& start) {
  if (start.groups().empty())
    return whole.groups().empty() && begins_with(whole.flattenrules(), start.flattenrules());
  return begins_with(whole.groups(), start.groups(),
                     [](const auto& a, const auto& b) { return begins_with(a, b); });
}

}  // namespace

bool cmp_any(const CircuitAction& added, const CircuitAction& pending) {
  if (added.owcheck == ReplacementKey::none || added.owcheck != pending.owcheck) return false;
  if (added.owcheck != ReplacementKey::rules) return added.params.link == pending.params.link;
  return added.params.rules && pending.params.rules &&
         begins_with(*pending.params.rules, *added.params.rules);
}

void ActionQueue::add_function(std::string name, Function function) {
  funcs_[std::move(name)] = std::move(function);
}

void ActionQueue::add_action(CircuitAction action) {
  // A neighbour of a node at the map's edge can lie off the map, where nothing happens and no file could keep
  // it.
  if (!is_valid_pos(action.pos)) return;
  if (action.owcheck != ReplacementKey::none) remove_replaced_by(action);
  append(std::move(action));
}

void ActionQueue::remove_replaced_by(const CircuitAction& action) {
  const auto latest = latest_at_.find(action.pos.key());
  if (latest == latest_at_.end()) return;

  // The chain runs backwards in time, so the last match is the first in the queue.
  std::size_t* match = nullptr;
  for (std::size_t* slot = &latest->second; *slot != no_slot; slot = &slots_[*slot].earlier) {
    if (cmp_any(action, slots_[*slot].action)) match = slot;
  }
  if (!match) return;
  slots_[*match].replaced = true;
  *match = slots_[*match].earlier;
}

void ActionQueue::append(CircuitAction action) {
  std::size_t earlier = no_slot;
  if (action.owcheck != ReplacementKey::none) {
    earlier = std::exchange(latest_at_.try_emplace(action.pos.key(), no_slot).first->second, slots_.size());
  }
  slots_.push_back({.action = std::move(action), .earlier = earlier});
}

void ActionQueue::execute(const CircuitAction& action) const {
  if (const auto found = funcs_.find(action.func); found != funcs_.end()) found->second(action);
}

void ActionQueue::run_pass(double elapsed) {
  if (slots_.empty()) return;
  taken_.swap(slots_);
  slots_.clear();
  latest_at_.clear();

  due_.clear();
  for (std::size_t slot = 0; slot < taken_.size(); ++slot) {
    if (taken_[slot].replaced) continue;
    if (CircuitAction& action = taken_[slot].action; !has_run_out(action.time)) {
      action.time -= elapsed;
      append(std::move(action));
    } else {
      due_.add(slot, action.priority);
    }
  }
  for (const RunOrder::Turn& turn : due_.sorted()) execute(taken_[turn.slot].action);
}

std::vector<CircuitAction> ActionQueue::actions() const {
  std::vector<CircuitAction> pending;
  for (const Slot& slot : slots_) {
    if (!slot.replaced) pending.push_back(slot.action);
  }
  return pending;
}

}  // namespace loam
