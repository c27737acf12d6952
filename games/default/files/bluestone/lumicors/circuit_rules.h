// Which neighbours a circuit node connects to. A rule is an offset; a signal passes between two nodes only
// when each has a rule that points at the other. The rule by which a node is entered is the link.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/vector.h"
#include "engine/items/node.h"

namespace loam {

/// A flat list of rules, or several groups that carry their signals independently.
/// Walking it visits every rule, group after group.
class CircuitRules {
 public:
  using List = std::vector<NodePos>;

  CircuitRules() = default;
  CircuitRules(std::initializer_list<NodePos> rules) : all_(rules) {}
  explicit CircuitRules(List rules) : all_(std::move(rules)) {}
  static CircuitRules grouped(std::vector<List> groups);

  bool operator==(const CircuitRules&) const = default;
  auto begin() const { return all_.begin(); }
  auto end() const { return all_.end(); }
  const List& flattenrules() const { return all_; }
  /// None for a flat list.
  const std::vector<List>& groups() const { return groups_; }

  /// The number, from 1, of the first group that holds the link; 1 when none does.
  int rule2bit(std::optional<NodePos> link) const;
  /// The rules through which a node that is entered by the link passes the signal on.
  std::span<const NodePos> rule2meta(std::optional<NodePos> link) const;

 private:
  List all_;
  std::vector<List> groups_;
};

constexpr NodePos invert_rule(NodePos rule) { return -rule; }

// Right and left turn about the vertical axis, up and down about the z axis. The results are flat.
CircuitRules rotate_rules_right(const CircuitRules& rules);
CircuitRules rotate_rules_left(const CircuitRules& rules);
CircuitRules rotate_rules_up(const CircuitRules& rules);
CircuitRules rotate_rules_down(const CircuitRules& rules);

/// The destination's rules, then the source's.
CircuitRules mergetable(const CircuitRules& source, const CircuitRules& destination);

namespace rule_presets {

/// The four level neighbours, and the eight that lie one step above or below them.
CircuitRules default_();
/// Also the node below.
CircuitRules floor();
/// Also the two nodes below.
CircuitRules pplate();
/// Into and through the wall at +x.
CircuitRules buttonlike();
CircuitRules flat();
CircuitRules alldirs();

/// `floor`, turned towards the surface that holds the node.
CircuitRules wallmounted_get(Node node);
/// `buttonlike`, turned to the node's facing.
CircuitRules buttonlike_get(Node node);

}  // namespace rule_presets

}  // namespace loam
