#pragma once

#include <functional>
#include <string_view>

#include "engine/core/box.h"

namespace loam {

/// Where a player may not build. The privilege "protection_bypass" is for the caller to consider.
class Protection {
 public:
  /// A module that protects land wraps this.
  std::function<bool(NodePos, std::string_view name)> is_protected = [](NodePos, std::string_view) {
    return false;
  };

  /// Tests the corners, and points at most `spacing` apart between them.
  bool is_area_protected(const Box& box, std::string_view name, int spacing) const;
  void record_violation(NodePos pos, std::string_view name) const;

  /// Set by the server, which passes it on to the game.
  std::function<void(NodePos, std::string_view name)> on_violation;
};

}  // namespace loam
