// How fast a tool digs, how soon it wears out and how hard it hits.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/items/groups.h"

namespace loam {

inline constexpr int max_wear = 65535;

struct GroupCapability {
  std::string group;
  /// Seconds for the ratings 1, 2 and 3; a rating without a time is not dug.
  std::array<std::optional<double>, 3> times;
  /// Digs that the tool lasts at least; for ever when 0.
  int uses = 20;
  /// The highest "level" that it digs. Each level to spare makes it faster and lets it last longer.
  int max_level = 1;
};

struct ToolCapabilities {
  double full_punch_interval = 1.4;
  int max_drop_level = 0;
  std::vector<GroupCapability> groupcaps;
  Groups damage_groups;
};

struct DigParams {
  double time = 0;
  int wear = 0;
};

/// Nothing when the tool cannot dig a node of these groups.
std::optional<DigParams> dig_params(const Groups& node_groups, const ToolCapabilities& tool);

/// The hit points that a punch takes from an object with these armor groups.
int punch_damage(const Groups& armor_groups, const ToolCapabilities& tool, double time_from_last_punch);

}  // namespace loam
