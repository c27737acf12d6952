// Armor: four slots for each player, the protection that the pieces give, their wear and the armor bar.
#pragma once

#include "builtin/game/services.h"
#include "games/default/files/creative/creative.h"
#include "games/default/files/player_api/player_api.h"

namespace loam {

/// The shared inventory whose list "armor" holds what the player wears, from head to feet.
inline std::string armor_inventory_name(std::string_view player_name) { return cat(player_name, "_armor"); }

struct ArmorStats {
  /// The wear of all pieces together.
  int state = 0;
  int count = 0;
  double level = 0;
  /// The chance in percent to shrug off a hit.
  double heal = 0;
  MovementFactors physics;
};

/// The texture layers of the player's model.
struct ArmorLayers {
  std::string skin = "blank.png", armor = "blank.png", wielditem = "blank.png", cube = "blank.png";
};

class Armor : Services {
 public:
  /// Each has a slot, in this order, and a group "armor_ELEMENT" whose rating is a piece's protection.
  static constexpr std::array<std::string_view, 4> elements = {"head", "torso", "legs", "feet"};

  Armor(Builtin& builtin, PlayerApi& player_api, Creative& creative);

  /// Works out protection, movement factors and looks from what the player wears.
  std::function<void(Player)> set_player_armor;
  /// Wears the pieces down by one hit.
  void update_armor(Player player);
  void update_player_visuals(Player player);

  std::optional<Inventory> get_armor_inventory(Player player) const;
  /// False for a player who has never had the attribute.
  bool load_armor_inventory(Player player) const;
  void save_armor_inventory(Player player) const;
  static std::string serialize_inventory_list(const std::vector<ItemStack>& stacks);
  std::vector<ItemStack> deserialize_inventory_list(std::string_view text) const;
  std::string get_player_skin(std::string_view /*name*/) const { return default_skin; }

  ByName<ArmorStats> def;
  ByName<ArmorLayers> textures;
  std::string default_skin = "character";

 private:
  void register_pieces();
  void register_bar();
  void create_slots(Player player);
  void welcome(Player player);
  void recompute(Player player);
  HpChange absorb(Player player, int change);
  void drop_pieces(Player player);
  void pieces_changed(Player player);
  void change_skin(const FormAnswer& answer);

  PlayerApi& player_api_;
};

}  // namespace loam
