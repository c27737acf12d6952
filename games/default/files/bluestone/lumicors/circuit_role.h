// How a node type takes part in circuits. The role goes into the definition's `extensions`:
//
//     .extensions = {CircuitRole{.effector = Effector{
//         .rules = rule_presets::pplate(),
//         .action_on = [this](const Signal& signal) { open(signal.pos); },
//     }}},
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/default/files/bluestone/lumicors/circuit_rules.h"

namespace loam {

enum class SignalState { off, on };

/// "off" or "on"
constexpr const char* state_word(SignalState state) { return state == SignalState::on ? "on" : "off"; }
constexpr SignalState opposite(SignalState state) {
  return state == SignalState::on ? SignalState::off : SignalState::on;
}

/// A role's rules: the default preset, a fixed list, or a function of the node's type and `param2`.
class RoleRules {
 public:
  RoleRules() : RoleRules(rule_presets::default_()) {}
  RoleRules(CircuitRules fixed) : of_node_([fixed = std::move(fixed)](Node) { return fixed; }) {}
  RoleRules(std::invocable<Node> auto of_node) : of_node_(std::move(of_node)) {}

  CircuitRules of(Node node) const { return of_node_(node); }

 private:
  std::function<CircuitRules(Node)> of_node_;
};

/// What an effector is told, one pass of the queue after the change.
struct Signal {
  NodePos pos;
  /// As it is now.
  Node node;
  /// The input at which the signal changed.
  NodePos link;
  SignalState state = SignalState::off;
};

/// A source. A device that changes its own state swaps its type and calls `Lumicor::receptor_on` or `_off`.
struct Receptor {
  SignalState state = SignalState::off;
  RoleRules rules;
};

struct Effector {
  RoleRules rules;
  std::function<void(const Signal&)> action_on;
  /// Only when no other input still feeds the node.
  std::function<void(const Signal&)> action_off;
  /// For every change at any one input.
  std::function<void(const Signal&)> action_change;
};

/// Carries the signal on, and shows it by changing its type.
struct Conductor {
  RoleRules rules;
  std::optional<SignalState> state;
  /// The type to change to: `onstate` for one that is off, `offstate` for one that is on.
  std::string onstate, offstate;
  /// In place of the three above, for rules in groups: every type of the family. Bit n of a name's index
  /// tells whether group n is on.
  std::vector<std::string> states;
};

struct CircuitRole {
  std::optional<Receptor> receptor;
  std::optional<Effector> effector;
  std::optional<Conductor> conductor;
};

}  // namespace loam
