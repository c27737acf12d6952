#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"

namespace loam {

struct NodeChange {
  NodePos pos;
  /// Such as "player:ann".
  std::string actor;
  std::string old_node, new_node;
  /// By the wall clock.
  std::int64_t time = 0;
};

struct RevertReport {
  bool success = true;
  std::vector<std::string> log;
};

/// Who changed which node, recorded while the setting "enable_rollback_recording" is on.
class Rollback {
 public:
  bool is_enabled() const;
  /// The newest first.
  std::vector<NodeChange> changes_near(NodePos pos, int range, std::int64_t seconds, int limit) const;
  /// Undoes the actor's changes of the last seconds, the newest first.
  RevertReport revert(std::string_view actor, std::int64_t seconds);
};

}  // namespace loam
