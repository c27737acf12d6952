/*
 * Keeps one list of named bars and, for each viewer, the ids of that player's copies. Registering
 * adds to both sides and `show_to` catches a new viewer up, so position N in `ids` always belongs
 * to bar N.
 */
#include "engine/server/hud_bars.h"

namespace loam {

void HudBars::register_(std::string_view name, HudElement element) {
  element.name = name;
  bars_.push_back(element);
  // Players who are already shown the bars get the new one at once.
  for (auto& [player_name, viewer] : viewers_) viewer.ids.push_back(viewer.player.hud_add(element));
}

void HudBars::change_item(Player player, std::string_view name, const HudChange& change) {
  if (const auto id = hud_id(player, name)) player.hud_change(*id, change);
}

std::optional<HudId> HudBars::hud_id(Player player, std::string_view name) const {
  const auto viewer = viewers_.find(player.name());
  if (viewer == viewers_.end()) return std::nullopt;
  const std::vector<HudId>& ids = viewer->second.ids;
  for (std::size_t index = 0; index < ids.size(); ++index) {
    // Of two bars with the same name, the one registered first is found.
    if (bars_[index].name == name) return ids[index];
  }
  return std::nullopt;
}

void HudBars::show_to(Player player) {
  Viewer viewer{player};
  for (const HudElement& bar : bars_) viewer.ids.push_back(player.hud_add(bar));
  viewers_[player.name()] = std::move(viewer);
}

void HudBars::forget(std::string_view player_name) { viewers_.erase(std::string(player_name)); }

}  // namespace loam
