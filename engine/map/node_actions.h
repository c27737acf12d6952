// What the map does to its nodes by itself. Names may be "group:NAME".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/vector.h"
#include "engine/items/node.h"

namespace loam {

/// Runs on each matching node of the active blocks with the chance 1 in `chance`, every `interval` seconds.
/// An action that cares how crowded the place is asks `Objects::count_around`.
struct PeriodicAction {
  std::string label;
  std::vector<std::string> nodenames;
  /// If any are listed, one of them must be among the 26 nodes around.
  std::vector<std::string> neighbors;
  double interval = 10;
  int chance = 50;
  /// Whether a block that becomes active again makes up for the runs that it missed.
  bool catch_up = true;
  std::function<void(NodePos, Node)> action;
  std::string_view mod_origin = no_module;
};

/// Runs on each matching node of a block that becomes active: at every load, or else only in blocks that were
/// saved before an action of this name existed.
struct LoadAction {
  std::string name;
  std::vector<std::string> nodenames;
  bool run_at_every_load = false;
  std::function<void(NodePos, Node)> action;
  std::string_view mod_origin = no_module;
};

}  // namespace loam
