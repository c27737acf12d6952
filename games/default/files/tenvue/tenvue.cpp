/*
 * Checks about once a second which item each player holds and, when its name has changed, shows
 * the item's name on the HUD and redraws the player's model. `shown_` remembers the last item and
 * the time since the last check for each player, and is cleared on joining and leaving. The
 * picture goes into the texture layers kept by `Armor`, which then redraws the player.
 */
#include "games/default/files/tenvue/tenvue.h"

#include "engine/core/clock.h"

namespace loam {
namespace {

constexpr double update_time = 1;
constexpr double show_time = 2;

// A description set on the stack itself wins over the registered one, of which only the first line
// is used. An unknown item without its own description gives an empty name.
std::string display_name(const ItemStack& stack) {
  std::string own_name = replace_all(strip_colors(stack.meta().get("description")), "\x1b", "");
  if (!own_name.empty() || !stack.is_known()) return own_name;
  const std::string& description = stack.def().description;
  return description.substr(0, description.find('\n'));
}

/// The side of a block that has no picture of its own.
std::string cube_texture(const ItemDef& item) {
  const auto has_tile = [&item](std::size_t face) {
    return face < item.tiles.size() && item.tiles[face].is_plain() && !item.tiles[face].name.empty();
  };
  const bool is_cube = is_drawn_as_block(item.drawtype) || item.drawtype == DrawType::liquid;
  // An item with an inventory image is drawn by that in `draw`, so its cube stays blank. Otherwise
  // tile 2, a side, is preferred, and a block with a single tile falls back to tile 0.
  if (!item.inventory_image.empty() || !is_cube || !has_tile(0)) return "blank.png";
  return item.tiles[has_tile(2) ? 2 : 0].name;
}

}  // namespace

Tenvue::Tenvue(Builtin& builtin, Armor& armor) : Services(builtin), armor_(armor) {
  engine.hud.register_("itemname",
                       {.position = {0.5, 1}, .alignment = {0, -10}, .offset = {0, -25}, .number = 0xFFFFFF});

  builtin.register_on_joinplayer([this](Player player) { shown_.erase(player.name()); });
  builtin.register_on_leaveplayer([this](Player player) { shown_.erase(player.name()); });
  builtin.register_playerstep([this](double dtime, Player player) { follow_hand(player, dtime); },
                              engine.is_singleplayer());
}

void Tenvue::follow_hand(Player player, double dtime) {
  Shown& shown = shown_[player.name()];
  shown.seconds += dtime;
  if (!has_reached(shown.seconds, update_time)) return;

  const ItemStack stack = player.wielded_item();
  if (stack.name() == shown.item) return;
  // This also sets `seconds` back to 0.
  shown = {stack.name()};
  show_name(player, stack);
  draw(player, stack.is_known() ? stack.def() : ItemStack().def());
}

void Tenvue::show_name(Player player, const ItemStack& stack) {
  engine.hud.change_item(player, "itemname", {.text = display_name(stack)});
  builtin.after(show_time, [this, player] { engine.hud.change_item(player, "itemname", {.text = ""}); });
}

void Tenvue::draw(Player player, const ItemDef& item) {
  ArmorLayers& layers = armor_.textures[player.name()];
  layers.wielditem = item.inventory_image.empty() ? "blank.png" : item.inventory_image;
  if (item.kind != ItemKind::tool) layers.wielditem += "^[transformR270";
  layers.cube = cube_texture(item);
  armor_.update_player_visuals(player);
}

}  // namespace loam
