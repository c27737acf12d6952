// What the roles of a node come to for its type and `param2`, worked out once and found by content id.
#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/items/item_types.h"
#include "games/default/files/bluestone/lumicors/circuit_role.h"

namespace loam {

struct Wiring {
  /// One group of a conductor's rules: its state, and the types that have it off and on.
  struct Channel {
    SignalState state;
    ContentId when_off, when_on;
  };

  const Channel& channel(std::optional<NodePos> link) const {
    if (channels.size() == 1) return channels.front();
    const int group = inputs.rule2bit(link);
    assert(group >= 1 && group <= std::ssize(channels) &&
           "a conductor has a channel for each group of its rules");
    return channels[group - 1];
  }
  /// False for a node that is no conductor.
  bool conducts(SignalState state, NodePos link) const {
    return !channels.empty() && channel(link).state == state;
  }

  /// Null for a node that takes no part in circuits.
  const CircuitRole* role = nullptr;
  /// A receptor that is on.
  bool emits = false;
  /// A conductor's rules, or else the effector's and the receptor's.
  CircuitRules inputs, outputs;
  std::vector<Channel> channels;
};

class CircuitRoles {
 public:
  explicit CircuitRoles(const ItemTypes& types) : types_(types), known_(types) {}

  /// Valid until the next registration.
  const Wiring& wiring(Node node) const {
    const auto& by_param2 = known_[node.id];
    if (node.param2 < by_param2.size() && by_param2[node.param2]) return *by_param2[node.param2];
    return learn(node);
  }

  // Null for a type without that role.
  const Receptor* get_receptor(Node node) const;
  const Effector* get_effector(Node node) const;
  const Conductor* get_conductor(Node node) const;

  bool is_receptor(Node node) const { return get_receptor(node) != nullptr; }
  bool is_effector(Node node) const { return get_effector(node) != nullptr; }
  bool is_conductor(Node node) const { return get_conductor(node) != nullptr; }
  bool is_receptor_on(Node node) const { return wiring(node).emits; }
  /// Whether it can be turned off.
  bool is_effector_on(Node node) const { return is_effector(node) && get_effector(node)->action_off; }
  /// Whether it can be turned on.
  bool is_effector_off(Node node) const { return is_effector(node) && get_effector(node)->action_on; }
  /// Without a link: whether any group is on.
  bool is_conductor_on(Node node, std::optional<NodePos> link = {}) const;
  bool is_conductor_off(Node node, std::optional<NodePos> link = {}) const;

  // The node with the link's group switched; the node itself when it has no such variant.
  Node get_conductor_on(Node node, std::optional<NodePos> link = {}) const;
  Node get_conductor_off(Node node, std::optional<NodePos> link = {}) const;

  // The default preset for a type without that role.
  CircuitRules receptor_get_rules(Node node) const;
  CircuitRules effector_get_rules(Node node) const;
  CircuitRules conductor_get_rules(Node node) const;

  const CircuitRules& get_any_inputrules(Node node) const { return wiring(node).inputs; }
  const CircuitRules& get_any_outputrules(Node node) const { return wiring(node).outputs; }
  /// The output rules, then the input rules.
  CircuitRules get_any_rules(Node node) const;

 private:
  const Wiring& learn(Node node) const;

  const ItemTypes& types_;
  /// By `param2`.
  TypeCache<std::vector<std::unique_ptr<const Wiring>>> known_;
};

}  // namespace loam
