// Doors, trapdoors and fence gates, and the handle through which other modules open and close the first two.
#pragma once

#include "builtin/game/services.h"
#include "games/default/files/default/default.h"

namespace loam {

/// Kept in the `extensions` of doors and trapdoors.
struct HingeSounds {
  std::string open = "doors_door_open", close = "doors_door_close";
};

struct DoorDef {
  std::string description;
  Groups groups;
  std::string inventory_image;
  std::vector<Tile> tiles;
  /// None when empty.
  std::vector<std::vector<std::string>> recipe;
  /// Whether it obeys only the player who placed it.
  bool protected_ = false;
  NodeSounds sounds = node_sound_wood_defaults();
  HingeSounds hinge;
  /// Takes the place of the toggle.
  std::function<NewWielded(const NodeClick&)> on_rightclick;
};

struct TrapdoorDef {
  std::string description;
  Groups groups;
  std::string inventory_image, wield_image;
  std::string tile_front, tile_side;
  bool protected_ = false;
  NodeSounds sounds = node_sound_wood_defaults();
  HingeSounds hinge;
};

struct FenceGateDef {
  std::string description;
  Groups groups;
  std::string inventory_image, wield_image;
  Tile texture = "";
  /// What lies between the sticks of its recipe.
  std::string material;
  NodeSounds sounds = node_sound_wood_defaults();
};

class Doors;

/// The door or trapdoor at a position, read anew at every call. Without a player no owner rule applies.
/// Each action gives whether anything changed.
class DoorHandle {
 public:
  DoorHandle(Doors& doors, NodePos pos) : pos(pos), doors_(doors) {}

  /// True when it is open.
  bool state() const;
  bool open(Player player = {}) const { return !state() && toggle(player); }
  bool close(Player player = {}) const { return state() && toggle(player); }
  bool toggle(Player player = {}) const;

  const NodePos pos;

 private:
  Doors& doors_;
};

class Doors : Services {
 public:
  Doors(Builtin& builtin, Default& default_, Creative& creative);

  /// A door is an item and the two nodes NAME_a and NAME_b, each two cells tall.
  /// A name without a colon gets the prefix "doors:".
  void register_(std::string_view name, const DoorDef& door);
  void register_trapdoor(std::string_view name, const TrapdoorDef& trapdoor);
  void register_fencegate(std::string_view name, const FenceGateDef& gate);

  /// Nothing for any other node, fence gates included.
  std::optional<DoorHandle> get(NodePos pos);
  bool door_toggle(NodePos pos, Player player = {});
  bool trapdoor_toggle(NodePos pos, Player player = {});

  std::set<std::string, std::less<>> registered_doors, registered_trapdoors;

 private:
  friend class DoorHandle;

  static std::string full_name(std::string_view name);
  void register_types();
  void register_old_names();
  NewWielded place_door(Use use, const std::string& name, bool is_owned);
  int door_state(NodePos pos) const;
  void swing_gate(NodePos pos, const std::string& into, std::string_view sound);
  void play_hinge(NodePos pos, bool opens);
  void claim(NodePos pos, Player owner);
  bool may_use(NodePos pos, Player player);

  Default& default_;
  Creative& creative_;
};

}  // namespace loam
