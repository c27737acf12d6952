/*
 * Carries signals from sources to effectors in stages joined by the action queue. An announcement
 * is queued; when it runs, feed_from or cut_off_from finds the neighbours whose inputs point back
 * and sends a walk through each section, which switches the conductors and returns the effectors
 * it reached. These get queued signals, which deliver hands to their handlers. Nodes are read and
 * switched through the transaction, so that a walk that meets another source can be undone.
 */
#include "games/default/files/bluestone/lumicors/signals.h"

#include <algorithm>

namespace loam {
namespace {

using enum SignalState;

/// A source that goes off tells its neighbours as if a walk had reached them second.
constexpr int neighbour_depth = 2;

// A rule listed twice counts twice, and so becomes two links or two sources in the functions
// below.
std::size_t count_of(const CircuitRules& rules, NodePos rule) {
  return std::count(rules.begin(), rules.end(), rule);
}

CircuitAction announcement(NodePos pos, SignalState state, std::optional<CircuitRules> rules) {
  return {.pos = pos,
          .func = state == on ? "receptor_on" : "receptor_off",
          .params = {.rules = std::move(rules)}};
}

CircuitRules announced_rules(const CircuitAction& action) {
  return action.params.rules ? *action.params.rules : rule_presets::default_();
}

}  // namespace

CircuitSignals::CircuitSignals(const ItemTypes& item_types, Map& world)
    : roles(item_types), transaction(world) {
  using Action = const CircuitAction&;
  // Actions refer to these functions by name, so the names must match the func of the actions made
  // in this class.
  queue.add_function("activate", [this](Action action) { deliver(action, &Effector::action_on); });
  queue.add_function("deactivate", [this](Action action) { deliver(action, &Effector::action_off); });
  queue.add_function("change", [this](Action action) { deliver(action, &Effector::action_change); });
  queue.add_function("receptor_on",
                     [this](Action action) { feed_from(action.pos, announced_rules(action)); });
  queue.add_function("receptor_off",
                     [this](Action action) { cut_off_from(action.pos, announced_rules(action)); });
}

void CircuitSignals::receptor_on(NodePos pos, std::optional<CircuitRules> rules) {
  announce(pos, on, std::move(rules));
}

void CircuitSignals::receptor_off(NodePos pos, std::optional<CircuitRules> rules) {
  announce(pos, off, std::move(rules));
}

void CircuitSignals::announce(NodePos pos, SignalState state, std::optional<CircuitRules> rules) {
  CircuitAction action = announcement(pos, state, std::move(rules));
  if (action.params.rules) action.owcheck = ReplacementKey::rules;
  queue.add_action(std::move(action));
}

void CircuitSignals::announce_after(double seconds, NodePos pos, SignalState state, CircuitRules rules) {
  CircuitAction action = announcement(pos, state, std::move(rules));
  action.time = seconds;
  queue.add_action(std::move(action));
}

void CircuitSignals::feed_from(NodePos pos, const CircuitRules& rules) {
  // Switching on is never taken back, so it needs no transaction.
  for (NodePos rule : rules) {
    // A neighbour at {1, 0, 0} is entered by the link {-1, 0, 0}, and only if it has that input.
    for (NodePos link : rules_link_rule_all(pos, rule)) turnon(pos + rule, link);
  }
}

void CircuitSignals::cut_off_from(NodePos pos, const CircuitRules& rules) {
  for (NodePos rule : rules) {
    const NodePos neighbour = pos + rule;
    for (NodePos link : rules_link_rule_all(pos, rule)) {
      // Queued before the walk, so the neighbour hears of the change even if its section proves to
      // be fed and is put back. Depth 2 means the priority 1 / 2.
      changesignal(neighbour, transaction.get_node_force(neighbour), link, off, neighbour_depth);
      // Each link has its own transaction, so restoring a section that is still fed does not bring
      // back those already switched off.
      transaction.vm_begin();
      if (turnoff(neighbour, link)) {
        transaction.vm_commit();
      } else {
        transaction.vm_abort();
      }
    }
  }
}

void CircuitSignals::turnon(NodePos pos, NodePos link) {
  // The result is used unchecked because walk gives nothing only when switching off.
  const auto effectors = walk(pos, link, on);
  for (const Visit& visit : *effectors) {
    const Node node = transaction.get_node_force(visit.pos);
    changesignal(visit.pos, node, visit.link, on, visit.depth);
    if (roles.is_effector_off(node)) activate(visit.pos, node, visit.link, visit.depth);
  }
}

bool CircuitSignals::turnoff(NodePos pos, NodePos link) {
  const auto effectors = walk(pos, link, off);
  if (!effectors) return false;
  for (const Visit& visit : *effectors) {
    const Node node = transaction.get_node_force(visit.pos);
    changesignal(visit.pos, node, visit.link, off, visit.depth);
    // The walk has switched the section off in the map by now, so is_powered finds only what feeds
    // the effector from elsewhere. If there is such a source, the effector gets the change signal
    // alone.
    if (roles.is_effector_on(node) && is_powered(visit.pos).empty()) {
      deactivate(visit.pos, node, visit.link, visit.depth);
    }
  }
  return true;
}

/// Switches a section to the state, and gives the effectors that it reached; nothing when it was being
/// switched off and met a source.
std::optional<std::vector<CircuitSignals::Visit>> CircuitSignals::walk(NodePos pos, NodePos link,
                                                                       SignalState state) {
  // Depth counts arrivals, not distance: if the first node leads to two effectors with one
  // matching input each, they get 2 and 3, and their signals the priorities 1 / 2 and 1 / 3.
  std::vector<Visit> effectors, ring{{pos, link, 1}}, next_ring;
  int depth = 1;
  for (; !ring.empty(); ring.swap(next_ring), next_ring.clear()) {
    for (const Visit& visit : ring) {
      // Read afresh at each visit: when a walk enters one node through two of its groups, the
      // second switch must start from the type that the first one left.
      const Wiring& here = roles.wiring(transaction.get_node_force(visit.pos));
      // Conductors that have already switched stop here as well, which ends the walk in a closed
      // loop of wires.
      if (!here.conducts(opposite(state), visit.link)) {
        if (here.role && here.role->effector) effectors.push_back(visit);
        continue;
      }
      for (NodePos rule : here.outputs.rule2meta(visit.link)) {
        const NodePos back = invert_rule(rule);
        const Wiring& there = roles.wiring(transaction.get_node_force(visit.pos + rule));
        if (!there.role) continue;
        // The conductors visited so far are already switched, so the caller has to undo them.
        if (state == off && there.emits && count_of(there.outputs, back) > 0) return std::nullopt;
        for (NodePos input : there.inputs) {
          if (input != back) continue;
          // A conductor that has switched already takes its place in the order, but needs no second look.
          ++depth;
          if (there.role->effector || !there.conducts(state, back))
            next_ring.push_back({visit.pos + rule, back, depth});
        }
      }
      const Wiring::Channel& channel = here.channel(visit.link);
      // Only the channel of the entered link switches; the node's other groups keep their state.
      transaction.swap_node_force(visit.pos, state == on ? channel.when_on : channel.when_off);
    }
  }
  return effectors;
}

std::vector<NodePos> CircuitSignals::rules_link_rule_all(NodePos output, NodePos rule) const {
  const NodePos link = invert_rule(rule);
  return std::vector(count_of(roles.get_any_inputrules(transaction.get_node_force(output + rule)), link),
                     link);
}

std::vector<NodePos> CircuitSignals::rules_link_rule_all_inverted(NodePos input, NodePos rule) const {
  const CircuitRules& outputs = roles.get_any_outputrules(transaction.get_node_force(input + rule));
  return std::vector(count_of(outputs, invert_rule(rule)), rule);
}

std::vector<NodePos> CircuitSignals::is_powered(NodePos pos, std::optional<NodePos> rule) const {
  std::vector<NodePos> sources;
  const CircuitRules::List& inputs = roles.get_any_inputrules(transaction.get_node_force(pos)).flattenrules();
  // A node without inputs counts as unpowered even when a rule is given.
  if (inputs.empty()) return sources;
  for (NodePos input : rule ? std::span<const NodePos>(&*rule, 1) : inputs) {
    for (NodePos offset : rules_link_rule_all_inverted(pos, input)) {
      const Wiring& there = roles.wiring(transaction.get_node_force(pos + offset));
      // A conductor feeds the node only if the group that leads back to it is on.
      if (there.emits || there.conducts(on, invert_rule(offset))) sources.push_back(pos + offset);
    }
  }
  return sources;
}

void CircuitSignals::activate(NodePos pos, Node node, std::optional<NodePos> link, int depth) {
  queue_signal({.pos = pos, .func = "activate", .params = {.state = on}, .owcheck = ReplacementKey::link},
               node, link, depth);
}

void CircuitSignals::deactivate(NodePos pos, Node node, std::optional<NodePos> link, int depth) {
  queue_signal({.pos = pos, .func = "deactivate", .params = {.state = off}, .owcheck = ReplacementKey::link},
               node, link, depth);
}

void CircuitSignals::changesignal(NodePos pos, Node node, std::optional<NodePos> link, SignalState state,
                                  int depth) {
  queue_signal({.pos = pos, .func = "change", .params = {.state = state}, .owcheck = ReplacementKey::change},
               node, link, depth);
}

void CircuitSignals::queue_signal(CircuitAction signal, Node node, std::optional<NodePos> link, int depth) {
  if (!link) {
    // An effector with two inputs, signalled without a link at depth 1, gets two signals at depth
    // 2, each with the priority 1 / 2.
    for (NodePos rule : roles.effector_get_rules(node)) queue_signal(signal, node, rule, depth + 1);
    return;
  }
  signal.params.link = *link;
  signal.priority = 1.0 / depth;
  queue.add_action(std::move(signal));
}

void CircuitSignals::deliver(const CircuitAction& action,
                             std::function<void(const Signal&)> Effector::*handler) const {
  // The node may have changed since the signal was queued, so it is looked up again; without an
  // effector part or this handler the signal is dropped.
  const Node node = transaction.get_node_force(action.pos);
  const Effector* effector = roles.get_effector(node);
  if (effector && effector->*handler)
    (effector->*handler)({action.pos, node, action.params.link, action.params.state});
}

}  // namespace loam
