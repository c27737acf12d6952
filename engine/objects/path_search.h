#pragma once

#include <optional>
#include <vector>

#include "engine/map/map.h"

namespace loam {

struct PathLimits {
  /// How far the path may stray from the box that its two ends span.
  int search_distance = 16;
  int max_jump = 1;
  int max_drop = 3;
  /// The nodes that the walker does not climb onto.
  const NodeSet* barriers = nullptr;
};

/// The cells that a walker stands in on a shortest way over the ground, both ends included.
std::optional<std::vector<NodePos>> find_path(const Map& map, NodePos from, NodePos to,
                                              const PathLimits& limits);

}  // namespace loam
