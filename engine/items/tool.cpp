/*
 * Works out digging time, wear and punch damage from the groups of the target and the capabilities
 * of the tool. Digging tries each capability by itself and keeps the fastest, while a punch adds
 * up all damage groups.
 */
#include "engine/items/tool.h"

#include <algorithm>
#include <cmath>

#include "engine/core/vector.h"

namespace loam {
namespace {

constexpr double uses_per_spare_level = 3;

std::optional<DigParams> dig_with(const GroupCapability& capability, const Groups& node_groups) {
  const int rating = node_groups.rating(capability.group);
  // Ratings count from 1 and pick the time at index rating - 1.
  if (rating < 1 || rating > std::ssize(capability.times)) return std::nullopt;
  const std::optional<double> time = capability.times[rating - 1];
  const int spare_levels = capability.max_level - node_groups.rating("level");
  if (!time || spare_levels < 0) return std::nullopt;

  // With 20 uses and 2 spare levels the tool lasts 20 * 9 = 180 digs, each wearing 65535 / 180 =
  // 364, rounded down so that it lasts at least that long. The time is halved; one spare level
  // leaves it unchanged.
  const double uses = capability.uses * std::pow(uses_per_spare_level, spare_levels);
  return DigParams{.time = *time / std::max(spare_levels, 1),
                   .wear = uses > 0 ? static_cast<int>(max_wear / uses) : 0};
}

}  // namespace

std::optional<DigParams> dig_params(const Groups& node_groups, const ToolCapabilities& tool) {
  const int immediate = node_groups.rating("dig_immediate");
  // These ratings bypass the tool altogether and cost no wear.
  if (immediate == 2) return DigParams{.time = 0.5};
  if (immediate == 3) return DigParams{.time = 0};

  std::optional<DigParams> fastest;
  for (const GroupCapability& capability : tool.groupcaps) {
    const auto params = dig_with(capability, node_groups);
    // On a tie the earlier capability stays, and its wear with it.
    if (params && (!fastest || params->time < fastest->time)) fastest = params;
  }
  return fastest;
}

int punch_damage(const Groups& armor_groups, const ToolCapabilities& tool, double time_from_last_punch) {
  if (armor_groups.has("immortal")) return 0;
  // Punching 0.7 seconds into an interval of 1.4 gives half strength. Without a positive interval
  // each punch is a full one, which also avoids dividing by zero.
  const double strength = tool.full_punch_interval > 0
                              ? std::clamp(time_from_last_punch / tool.full_punch_interval, 0.0, 1.0)
                              : 1;
  double damage = 0;
  for (const auto& [group, points] : tool.damage_groups)
    damage += strength * points * armor_groups.rating(group) / 100;
  return round_half_up(damage);
}

}  // namespace loam
