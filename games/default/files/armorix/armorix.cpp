/*
 * Ties armor to the game's events: joining sets up slots, stats and textures, dying drops the
 * pieces, a loss of health passes through `absorb`, and a form answer can change the skin. Joining
 * and skin changes go through `set_player_armor`, a replaceable function that also moves the armor
 * bar when damage is enabled.
 */
#include "games/default/files/armorix/armorix.h"

#include "builtin/game/stat_bars.h"

namespace loam {
namespace {

constexpr double ARMOR_INIT_DELAY = 1;
constexpr int ARMOR_INIT_TIMES = 1;
constexpr double full_bar_level = 63;

}  // namespace

Armor::Armor(Builtin& builtin, PlayerApi& player_api, Creative& creative)
    : Services(builtin), player_api_(player_api) {
  set_player_armor = [this](Player player) { recompute(player); };
  creative.armor_inventory_name = armor_inventory_name;

  builtin.register_on_player_receive_fields([this](const FormAnswer& answer) { change_skin(answer); });
  builtin.register_on_joinplayer([this](Player player) { welcome(player); });
  builtin.register_on_dieplayer([this](Player player) { drop_pieces(player); });
  builtin.register_on_player_hpchange([this](Player player, int change) { return absorb(player, change); });

  register_pieces();
  if (engine.settings.flag("enable_damage") == true) register_bar();
}

void Armor::register_bar() {
  HudElement bar = stat_bar("armorix_statbar_fg.png", {-247, -134});
  bar.background = "armorix_statbar_bg.png";
  // The bar's usual number becomes its maximum, and the bar itself starts at 0.
  bar.max = std::exchange(bar.number, 0);
  bar.autohide_background = true;
  engine.hud.register_("armor", bar);

  // Wraps the function that the constructor has set, so that must happen before `register_bar` is
  // called. The old function runs first because it fills `def`, from which the bar is drawn. If
  // `full` is 20, a level of 31.5 is half of 63 and shows 10; levels above 63 show 20.
  set_player_armor = [this, previous = set_player_armor, full = *bar.max](Player player) {
    previous(player);
    if (!player) return;
    const double share = std::min(1.0, def[player.name()].level / full_bar_level);
    engine.hud.change_item(player, "armor", {.number = static_cast<int>(share * full)});
  };
}

void Armor::welcome(Player player) {
  create_slots(player);
  def[player.name()] = {};
  textures[player.name()] = {.skin = cat(default_skin, ".png")};
  for (int time = 1; time <= ARMOR_INIT_TIMES; ++time) {
    // The player may be gone when this runs, so the functions behind `set_player_armor` check for
    // that.
    builtin.after(time * ARMOR_INIT_DELAY, [this, player] { set_player_armor(player); });
  }
}

void Armor::update_player_visuals(Player player) {
  if (!player) return;
  const ArmorLayers& layers = textures[player.name()];
  player_api_.set_textures(player, std::vector{layers.skin, layers.armor, layers.wielditem, layers.cube});
}

void Armor::change_skin(const FormAnswer& answer) {
  for (const auto& [field, text] : answer.fields) {
    if (!contains(field, "skins_set_")) continue;
    // The work is put off until after this handler, so the player is checked again when it runs.
    builtin.after(0, [this, player = answer.player] {
      if (!player) return;
      textures[player.name()].skin = cat(get_player_skin(player.name()), ".png");
      set_player_armor(player);
    });
  }
}

}  // namespace loam
