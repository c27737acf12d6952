// The way of a signal: a source announces itself; in the next pass the conductors switch, breadth first; in
// the pass after that the effectors act, in the order in which they were reached.
#pragma once

#include <optional>
#include <vector>

#include "games/default/files/bluestone/lumicors/action_queue.h"
#include "games/default/files/bluestone/lumicors/transaction.h"
#include "games/default/files/bluestone/lumicors/wiring.h"

namespace loam {

class CircuitSignals {
 public:
  CircuitSignals(const ItemTypes& item_types, Map& world);
  CircuitSignals(const CircuitSignals&) = delete;

  // Of the announcements that a source makes between two passes only the last counts. Without rules they use
  // the default preset, and all of them count.
  void receptor_on(NodePos pos, std::optional<CircuitRules> rules = {});
  void receptor_off(NodePos pos, std::optional<CircuitRules> rules = {});
  /// One of the two, by the state.
  void announce(NodePos pos, SignalState state, std::optional<CircuitRules> rules);
  /// An announcement that waits, and that no later one cancels.
  void announce_after(double seconds, NodePos pos, SignalState state, CircuitRules rules);

  /// Switches on the section that is entered by the link.
  void turnon(NodePos pos, NodePos link);
  /// False when a source still feeds the section: the caller then aborts the transaction.
  bool turnoff(NodePos pos, NodePos link);

  /// The links of the node at `output + rule` that point back.
  std::vector<NodePos> rules_link_rule_all(NodePos output, NodePos rule) const;
  /// The inverses of those output rules of the node at `input + rule` that point back.
  std::vector<NodePos> rules_link_rule_all_inverted(NodePos input, NodePos rule) const;
  /// The neighbours that feed the node, through any input or through the given one.
  std::vector<NodePos> is_powered(NodePos pos, std::optional<NodePos> rule = {}) const;

  // These queue a signal for an effector, with the priority 1 / depth; without a link, one for every input.
  void activate(NodePos pos, Node node, std::optional<NodePos> link, int depth);
  void deactivate(NodePos pos, Node node, std::optional<NodePos> link, int depth);
  void changesignal(NodePos pos, Node node, std::optional<NodePos> link, SignalState state, int depth);

  CircuitRoles roles;
  ActionQueue queue;
  CircuitTransaction transaction;

 private:
  /// A node as a walk came to it. The depth is its place in the walk's order, from 1.
  struct Visit {
    NodePos pos, link;
    int depth;
  };

  void feed_from(NodePos pos, const CircuitRules& rules);
  void cut_off_from(NodePos pos, const CircuitRules& rules);
  std::optional<std::vector<Visit>> walk(NodePos pos, NodePos link, SignalState state);
  void queue_signal(CircuitAction signal, Node node, std::optional<NodePos> link, int depth);
  void deliver(const CircuitAction& action, std::function<void(const Signal&)> Effector::*handler) const;
};

}  // namespace loam
