#pragma once

#include <cstdint>

namespace loam {

/// Stands for a node type's name while the program runs. Saved blocks hold names.
enum class ContentId : std::uint16_t { air = 0, ignore = 1 };

/// The brightest that a node can shine. Only the sun is brighter.
inline constexpr int light_max = 14;
inline constexpr int light_sun = 15;

struct Node {
  ContentId id = ContentId::air;
  /// Kept by the map: the light by day in the low four bits, by night in the high four.
  std::uint8_t light = 0;
  /// Means what the type's `paramtype2` says.
  std::uint8_t param2 = 0;

  friend constexpr bool operator==(Node, Node) = default;
  constexpr bool is_air() const { return id == ContentId::air; }
  /// What a position reads as while it is not loaded.
  constexpr bool is_ignore() const { return id == ContentId::ignore; }
};

}  // namespace loam
