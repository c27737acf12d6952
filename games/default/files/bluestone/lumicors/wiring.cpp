/*
 * Works out what a node does in a circuit from its type's role and its param2: where signals enter
 * and leave, whether it is a source, and which types its conductor channels switch to. resolve
 * builds this once for learn to store, and the questions about parts, states and rules are
 * answered from it.
 */
#include "games/default/files/bluestone/lumicors/wiring.h"

#include <algorithm>
#include <utility>

#include "games/default/files/bluestone/lumicors/conductor_states.h"

namespace loam {
namespace {

std::vector<Wiring::Channel> channels_of(const Conductor& conductor, const CircuitRules& rules, Node node,
                                         const ItemTypes& types) {
  if (conductor.state) {
    // An empty name stands for the node's own type, so a conductor that is on need only name its
    // offstate.
    const auto variant = [&](const std::string& name) { return name.empty() ? node.id : types.id(name); };
    return {{*conductor.state, variant(conductor.offstate), variant(conductor.onstate)}};
  }
  if (conductor.states.empty()) return {};

  const std::string bits = getbinstate(types.name(node), conductor.states);
  const auto variant = [&](int bit, bool on) {
    // The digits with one bit changed are the index into states, from 0. From "10", bit 1 on gives
    // "11", index 3, and bit 2 off gives index 0. Two groups thus need four names, as at throws
    // beyond the end.
    return types.id(conductor.states.at(std::stoul(set_bit(bits, bit, on), nullptr, 2)));
  };
  std::vector<Wiring::Channel> channels;
  // Rules without groups still get one channel.
  for (int bit = 1; bit <= std::max<int>(rules.groups().size(), 1); ++bit) {
    const SignalState state = get_bit(bits, bit) ? SignalState::on : SignalState::off;
    channels.push_back({state, variant(bit, false), variant(bit, true)});
  }
  return channels;
}

Wiring resolve(Node node, const ItemTypes& types) {
  const CircuitRole* role = types.def(node).extension<CircuitRole>();
  if (!role) return {};

  Wiring wiring{.role = role, .emits = role->receptor && role->receptor->state == SignalState::on};
  if (role->conductor) {
    // A conductor carries signals both ways, so one set of rules serves as inputs and outputs, and
    // the rules of a receptor or effector part are not used here.
    wiring.inputs = wiring.outputs = role->conductor->rules.of(node);
    wiring.channels = channels_of(*role->conductor, wiring.inputs, node, types);
    return wiring;
  }
  if (role->effector) wiring.inputs = role->effector->rules.of(node);
  if (role->receptor) wiring.outputs = role->receptor->rules.of(node);
  return wiring;
}

template <typename Part>
const Part* part_of(const Wiring& wiring, std::optional<Part> CircuitRole::*part) {
  return wiring.role && wiring.role->*part ? &*(wiring.role->*part) : nullptr;
}

CircuitRules rules_of(const auto* part, Node node) {
  // A node without the part gets the default preset rather than no rules, so callers that care
  // must check for the part first.
  return part ? part->rules.of(node) : rule_presets::default_();
}

}  // namespace

const Wiring& CircuitRoles::learn(Node node) const {
  Wiring wiring = resolve(node, types_);
  auto& by_param2 = known_[node.id];
  if (by_param2.size() <= node.param2) by_param2.resize(node.param2 + 1);
  // Held by pointer so that a Wiring stays where it is when the table grows: a walk keeps a
  // reference to one node's while it learns its neighbours'. Storing the same type and param2
  // again would free the earlier one.
  by_param2[node.param2] = std::make_unique<const Wiring>(std::move(wiring));
  return *by_param2[node.param2];
}

const Receptor* CircuitRoles::get_receptor(Node node) const {
  return part_of(wiring(node), &CircuitRole::receptor);
}

const Effector* CircuitRoles::get_effector(Node node) const {
  return part_of(wiring(node), &CircuitRole::effector);
}

const Conductor* CircuitRoles::get_conductor(Node node) const {
  return part_of(wiring(node), &CircuitRole::conductor);
}

bool CircuitRoles::is_conductor_on(Node node, std::optional<NodePos> link) const {
  const Wiring& found = wiring(node);
  if (link) return found.conducts(SignalState::on, *link);
  // Without a link one channel that is on is enough, so a conductor with one group on and one off
  // counts as on, and is_conductor_off is false for it.
  return std::any_of(found.channels.begin(), found.channels.end(),
                     [](const Wiring::Channel& channel) { return channel.state == SignalState::on; });
}

bool CircuitRoles::is_conductor_off(Node node, std::optional<NodePos> link) const {
  return !wiring(node).channels.empty() && !is_conductor_on(node, link);
}

Node CircuitRoles::get_conductor_on(Node node, std::optional<NodePos> link) const {
  // A node that is no conductor comes back unchanged; otherwise only the type is replaced and
  // param2 stays.
  if (const Wiring& found = wiring(node); !found.channels.empty()) node.id = found.channel(link).when_on;
  return node;
}

Node CircuitRoles::get_conductor_off(Node node, std::optional<NodePos> link) const {
  if (const Wiring& found = wiring(node); !found.channels.empty()) node.id = found.channel(link).when_off;
  return node;
}

CircuitRules CircuitRoles::receptor_get_rules(Node node) const { return rules_of(get_receptor(node), node); }

CircuitRules CircuitRoles::effector_get_rules(Node node) const { return rules_of(get_effector(node), node); }

CircuitRules CircuitRoles::conductor_get_rules(Node node) const {
  return rules_of(get_conductor(node), node);
}

CircuitRules CircuitRoles::get_any_rules(Node node) const {
  return mergetable(get_any_inputrules(node), get_any_outputrules(node));
}

}  // namespace loam
