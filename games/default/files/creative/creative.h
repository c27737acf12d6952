// Creative mode: placing keeps the item, digging gives only what the digger does not hold yet, and the
// inventory is a browser of all items.
#pragma once

#include "builtin/game/services.h"
#include "games/default/files/creative/browser.h"

namespace loam {

class Creative : Services {
 public:
  Creative(Builtin& builtin, Paginor& paginor);

  /// The setting "creative_mode" as it was at load: the same answer for every player.
  bool is_enabled_for(std::string_view /*name*/) const { return enabled_; }
  /// Buckets, arrows, beds and vehicles cost nothing only in creative single-player: on a server they are
  /// used up.
  bool is_free_for(std::string_view name) const { return is_enabled_for(name) && engine.is_singleplayer(); }

  // The browser shows what modules that load after this one offer, and they set these.
  /// The shared inventory whose list "armor" the tab "Inv" shows; without one it shows no armor.
  std::function<std::string(std::string_view player_name)> armor_inventory_name;
  /// The buttons of the home point, on every page.
  std::function<void(Form&, Vec2)> add_home_buttons = [](Form&, Vec2) {};
  /// A node with a circuit role is no plain block.
  std::function<bool(const ItemDef&)> has_circuit_role = [](const ItemDef&) { return false; };

 private:
  void give_missing(Player digger, const std::vector<ItemStack>& drops) const;

  const bool enabled_ = engine.settings.flag("creative_mode") == true;
  ItemBrowser browser_;
};

}  // namespace loam
