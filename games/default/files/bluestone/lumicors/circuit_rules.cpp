#include "games/default/files/bluestone/lumicors/circuit_rules.h"

#include <algorithm>

#include "engine/items/facing.h"

namespace loam {
namespace {

CircuitRules turned(const CircuitRules& rules, NodePos (*turn)(NodePos)) {
  CircuitRules::List result = rules.flattenrules();
  std::transform(result.begin(), result.end(), result.begin(), turn);
  return CircuitRules(std::move(result));
}

auto find_group(const std::vector<CircuitRules::List>& groups, NodePos link) {
  return std::find_if(groups.begin(), groups.end(), [link](const CircuitRules::List& group) {
    return std::find(group.begin(), group.end(), link) != group.end();
  });
}

}  // namespace

CircuitRules CircuitRules::grouped(std::vector<List> groups) {
  CircuitRules rules;
  for (const List& group : groups) rules.all_.insert(rules.all_.end(), group.begin(), group.end());
  rules.groups_ = std::move(groups);
  return rules;
}

int CircuitRules::rule2bit(std::optional<NodePos> link) const {
  if (groups_.empty() || !link) return 1;
  const auto group = find_group(groups_, *link);
  return group == groups_.end() ? 1 : static_cast<int>(group - groups_.begin()) + 1;
}

std::span<const NodePos> CircuitRules::rule2meta(std::optional<NodePos> link) const {
  if (groups_.empty() || !link) return all_;
  const auto group = find_group(groups_, *link);
  if (group == groups_.end()) return {};
  return *group;
}

CircuitRules rotate_rules_right(const CircuitRules& rules) {
  return turned(rules, [](NodePos r) { return NodePos{-r.z, r.y, r.x}; });
}

CircuitRules rotate_rules_left(const CircuitRules& rules) {
  return turned(rules, [](NodePos r) { return NodePos{r.z, r.y, -r.x}; });
}

CircuitRules rotate_rules_up(const CircuitRules& rules) {
  return turned(rules, [](NodePos r) { return NodePos{r.y, -r.x, r.z}; });
}

CircuitRules rotate_rules_down(const CircuitRules& rules) {
  return turned(rules, [](NodePos r) { return NodePos{-r.y, r.x, r.z}; });
}

CircuitRules mergetable(const CircuitRules& source, const CircuitRules& destination) {
  CircuitRules::List merged = destination.flattenrules();
  merged.insert(merged.end(), source.begin(), source.end());
  return CircuitRules(std::move(merged));
}

namespace rule_presets {

CircuitRules default_() {
  return {{0, 0, -1}, {1, 0, 0},   {-1, 0, 0}, {0, 0, 1},  {1, 1, 0},  {1, -1, 0},
          {-1, 1, 0}, {-1, -1, 0}, {0, 1, 1},  {0, -1, 1}, {0, 1, -1}, {0, -1, -1}};
}

CircuitRules floor() { return mergetable(default_(), {NodePos{0, -1, 0}}); }

CircuitRules pplate() { return mergetable(floor(), {NodePos{0, -2, 0}}); }

CircuitRules buttonlike() { return {{1, 0, 0}, {1, 1, 0}, {1, -1, 0}, {1, -1, 1}, {1, -1, -1}, {2, 0, 0}}; }

CircuitRules flat() { return {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}; }

CircuitRules alldirs() {
  return CircuitRules(CircuitRules::List(six_directions.begin(), six_directions.end()));
}

CircuitRules wallmounted_get(Node node) {
  const NodePos dir = wallmounted_to_dir(node.param2).value_or(NodePos{});
  if (dir.x > 0) return rotate_rules_down(floor());
  if (dir.y > 0) return rotate_rules_up(rotate_rules_up(floor()));
  if (dir.z > 0) return rotate_rules_left(rotate_rules_up(floor()));
  if (dir.x < 0) return rotate_rules_up(floor());
  if (dir.y < 0) return floor();
  if (dir.z < 0) return rotate_rules_right(rotate_rules_up(floor()));
  return {};
}

CircuitRules buttonlike_get(Node node) {
  const NodePos dir = facedir_to_dir(node.param2).value_or(NodePos{});
  if (dir.x > 0) return buttonlike();
  if (dir.y > 0) return rotate_rules_down(buttonlike());
  if (dir.z > 0) return rotate_rules_right(buttonlike());
  if (dir.x < 0) return rotate_rules_right(rotate_rules_right(buttonlike()));
  if (dir.y < 0) return rotate_rules_up(buttonlike());
  if (dir.z < 0) return rotate_rules_left(buttonlike());
  return {};
}

}  // namespace rule_presets

}  // namespace loam
