// The running effects at the right edge of the screen.
#include "games/default/files/player/effectra/effectra.h"

namespace loam {
namespace {

constexpr int last_row = 10;
constexpr double row_height = 30;
constexpr Vec2 anchor{1, 0.3}, ends_at_anchor{-1, 0};
constexpr int white = 0xFFFFFF, light_violet = 0xF0BAFF;

/// The first text of a repeating effect has a blank before its parenthesis; the later ones have none.
std::string caption(const EffectType& type, const Effect& effect, std::string_view padding = {}) {
  if (!effect.repeat_interval_time_left) return cat(type.description, " (", effect.time_left, " s)");
  // Before the slash stand the repetitions still to come, after it the seconds to the next one.
  return cat(type.description, " (", effect.time_left, '/', *effect.repeat_interval_time_left, 's', padding,
             ')');
}

}  // namespace

// Rows fill in the order 0, -1, 1, 2 and so on.
void Effectra::hud_add(Player player, const Effect& effect) {
  HudLines& lines = hudinfos_[player.name()];
  std::set<int> rows;
  for (const auto& [id, line] : lines) rows.insert(line.row);

  int row = 0;
  // Only the lowest and highest rows count. Rows 1 and 2 give 0, but -1 and 2 give 3, although 0
  // and 1 are free.
  if (!rows.empty()) row = *rows.begin() >= 0 ? *rows.begin() - 1 : *rows.rbegin() + 1;
  // Past the last row an effect still runs, just without a line; hud_remove() then finds nothing
  // to take away.
  if (row <= last_row) lines[effect.effect_id] = hud_effect(player, effect, row);
}

Effectra::HudLine Effectra::hud_effect(Player player, const Effect& effect, int row) const {
  const EffectType& type = type_of(effect);
  HudLine line{row};
  // A line without ids still occupies its row, and updates and removal pass over it.
  if (!use_hud || type.hidden) return line;

  // Row 2 lies 60 pixels below the anchor and row -1 lies 30 above it. White marks an effect that
  // ends at death, violet one that outlasts it.
  line.text_id = player.hud_add({
      .kind = HudKind::text,
      .name = cat("effect_", effect.effect_type_id),
      .position = anchor,
      .alignment = ends_at_anchor,
      .offset = {-5, row * row_height},
      .scale = {170, 20},
      .direction = 1,
      .text = caption(type, effect, " "),
      .number = type.cancel_on_death ? white : light_violet,
  });
  if (type.icon.empty()) return line;

  line.icon_id = player.hud_add({
      .kind = HudKind::image,
      .name = cat("effect_icon_", effect.effect_type_id),
      .position = anchor,
      .alignment = ends_at_anchor,
      .offset = {-200, row * row_height},
      .text = type.icon,
  });
  return line;
}

void Effectra::hud_update(Player player) const {
  const HudLines* lines = find_in(hudinfos_, player.name());
  if (!use_hud || !lines) return;
  for (const auto& [id, line] : *lines) {
    const Effect* effect = find_in(running_, id);
    if (!effect || !line.text_id) continue;
    player.hud_change(*line.text_id,
                      {.text = caption(type_of(*effect), effect->as_of(engine.clock.wall_time()))});
  }
}

void Effectra::hud_remove(Player player, int effect_id) {
  // The entry goes even when the display is off. hud_clear() depends on that, as its loop ends
  // only once the map is empty.
  const auto line = hudinfos_[player.name()].extract(effect_id);
  if (!line || !use_hud) return;
  for (const std::optional<HudId> element : {line.mapped().text_id, line.mapped().icon_id}) {
    if (element) player.hud_remove(*element);
  }
}

void Effectra::hud_clear(Player player) {
  // This must be a reference to the stored map: hud_remove() shrinks that map, and a copy would
  // never become empty.
  const HudLines& lines = hudinfos_[player.name()];
  while (!lines.empty()) hud_remove(player, lines.begin()->first);
}

}  // namespace loam
