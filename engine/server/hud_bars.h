#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/player.h"

namespace loam {

/// The named HUD elements that every player has, from before the game hears of the join.
class HudBars {
 public:
  void register_(std::string_view name, HudElement element);
  /// Changes one player's copy; nothing for a bar that is not registered.
  void change_item(Player player, std::string_view name, const HudChange& change);
  std::optional<HudId> hud_id(Player player, std::string_view name) const;

  // The rest is for the server.

  void show_to(Player player);
  void forget(std::string_view player_name);

 private:
  struct Viewer {
    Player player;
    /// In the order of `bars_`.
    std::vector<HudId> ids;
  };

  std::vector<HudElement> bars_;
  std::map<std::string, Viewer, std::less<>> viewers_;
};

}  // namespace loam
