/*
 * Keeps the health and breath shown on screen in step with each player's state. The hearts are one
 * item registered for everyone and changed per player, while the bubbles are added when a player's
 * breath falls short and removed when it is full. Join, leave and player events all reach one
 * shared `StatBars`.
 */
#include "builtin/game/stat_bars.h"

#include "builtin/game/services.h"

namespace loam {
namespace {

HudElement bubbles() {
  HudElement bar = stat_bar("bubble.png", {8, -134});
  bar.name = "breath";
  return bar;
}

class StatBars : Services {
 public:
  using Services::Services;

  void set_up(Player player) {
    if (!player) return;
    // Only the first call for a player finds no entry, so the flags are written back once, until
    // `forget` erases the entry.
    if (breath_bars_.try_emplace(player.name()).second) player.set_hud_flags(player.hud_flags());
    if (player.hud_flags().healthbar) builtin.after(0, [this, player] { show_health(player); });

    std::optional<HudId>& bar = breath_bars_[player.name()];
    const bool wanted = player.breath() < player_max_breath && player.hud_flags().breathbar;
    if (wanted && !bar) bar = player.hud_add(bubbles());
    // Empties the entry as it hands over the id, so the same bar isn't removed twice.
    if (!wanted && bar) player.hud_remove(*std::exchange(bar, std::nullopt));
  }

  void on_event(Player player, PlayerEvent event) {
    // Comes first so that a newly wanted bar exists before `show_breath` fills it. A breath of 7
    // gives the number 14.
    set_up(player);
    if (event == PlayerEvent::health_changed) show_health(player);
    if (event == PlayerEvent::breath_changed) show_breath(player);
  }

  void forget(Player player) { breath_bars_.erase(player.name()); }

 private:
  void show_health(Player player) { engine.hud.change_item(player, "health", {.number = player.hp()}); }

  void show_breath(Player player) {
    if (const auto bar = breath_bars_[player.name()])
      player.hud_change(*bar, {.number = player.breath() * 2});
  }

  ByName<std::optional<HudId>> breath_bars_;
};

}  // namespace

HudElement stat_bar(std::string icon, Vec2 offset) {
  return {
      .kind = HudKind::statbar,
      .position = {0.5, 1},
      .alignment = {-1, -1},
      .offset = offset,
      .size = {24, 24},
      .text = std::move(icon),
      .number = 20,
  };
}

void register_stat_bars(Builtin& builtin) {
  if (builtin.engine.settings.flag("enable_damage") != true) return;

  HudElement hearts = stat_bar("heart.png", {-247, -108});
  hearts.background = "heart_bg.png";
  builtin.engine.hud.register_("health", std::move(hearts));

  // The three handlers share ownership, which keeps the object alive between events along with its
  // record of bars.
  const auto bars = std::make_shared<StatBars>(builtin);
  builtin.register_on_joinplayer([bars](Player player) { bars->set_up(player); });
  builtin.register_on_leaveplayer([bars](Player player) { bars->forget(player); });
  builtin.register_playerevent([bars](Player player, PlayerEvent event) { bars->on_event(player, event); });
}

}  // namespace loam
