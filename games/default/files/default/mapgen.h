// What the generators make of the base catalogue: its biomes, ores, trees and plants.
#pragma once

#include "builtin/game/services.h"

namespace loam {

/// Clears whatever was registered before it, and registers what the world's generator needs. Each `register_`
/// call adds its rows once more.
class DefaultMapgen : Services {
 public:
  explicit DefaultMapgen(Builtin& builtin);

  void register_bedrock();
  void register_ores();
  void register_biomes();
  void register_mgv6_decorations();
  void register_decorations();

  // For modules that register floatland biomes. The game itself has none.
  /// Whether the setting "mgv7_spflags" asks for floatlands.
  const bool floatlands;
  /// The settings of these names.
  const double mgv7_floatland_level, mgv7_shadow_limit;
};

}  // namespace loam
