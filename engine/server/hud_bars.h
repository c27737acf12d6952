#pragma once

#include <optional>
#include <string_view>

#include "engine/objects/player.h"

namespace loam {

/// The named HUD elements that every player has, from before the game hears of the join.
class HudBars {
 public:
  void register_(std::string_view name, HudElement element);
  /// Changes one player's copy; nothing for a bar that is not registered.
  void change_item(Player player, std::string_view name, const HudChange& change);
  std::optional<HudId> hud_id(Player player, std::string_view name) const;
};

}  // namespace loam
