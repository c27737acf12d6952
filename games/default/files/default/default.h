// The base catalogue: the `default:` nodes, tools, items and recipes that every other module names, and the
// upkeep that keeps the land alive. Its sound tables are in sounds.h, its form styles in forms.h.
#pragma once

#include <initializer_list>
#include <memory>

#include "builtin/game/services.h"
#include "games/default/files/creative/creative.h"
#include "games/default/files/default/forms.h"
#include "games/default/files/default/sounds.h"

namespace loam {

class DefaultMapgen;

/// What the floor, wall and ceiling forms of a torch have in common.
struct TorchDef {
  std::string description;
  Groups groups;
  std::string inventory_image;
  std::string wield_image;
  std::vector<Tile> tiles;
  int light_source = 0;
  std::optional<NodeSounds> sounds;
  std::function<std::vector<ItemStack>(NodePos)> on_blast;
  /// Such as a circuit role.
  std::vector<std::any> extensions;
};

struct FenceDef {
  /// The ingredient of its recipe.
  std::string material;
  std::string texture;
  /// The tiles, shape and connections that this gives are kept.
  NodeDef node;
};

/// Natural leaves vanish a while after the last trunk within `radius` of them has gone.
struct LeafDecayRule {
  std::vector<std::string> trunks, leaves;
  int radius = 0;
};

/// The words between the player and the position in a container's log lines, as "moves stuff in chest".
struct TransferWords {
  std::string_view move, put, take;
};

/// A wooden shelf that holds only items of one group.
struct ShelfDef {
  std::string description;
  /// The front and the back.
  Tile shelves;
  /// The list of the node's inventory, and the group that its items must have.
  std::string list, group;
  TransferWords words;
  /// Once the shelf is set up, and after each change of its contents; the form is the shelf's own.
  std::function<void(NodePos)> changed;
};

class Default : Services {
 public:
  Default(Builtin& builtin, Creative& creative);
  ~Default();

  /// Its biomes, ores and decorations; see mapgen.h.
  DefaultMapgen& mapgen() const;

  /// Registers `name`, `name`_wall and `name`_ceiling, in any module's namespace.
  void register_torch(std::string_view name, const TorchDef& torch);
  /// Registers the node and its recipe.
  void register_fence(std::string_view name, FenceDef fence);
  /// The types must be registered already.
  void register_leafdecay(const LeafDecayRule& rule);
  /// Registers the node alone; its recipe is the caller's.
  void register_shelf(std::string_view name, ShelfDef shelf) const;

  /// Whether the node has no "owner", or the player is its owner or holds "protection_bypass".
  bool can_interact_with_node(Player player, NodePos pos) const;

  /// Rules that log every move, put and take, and then call `changed`. Add the `allow_` rules to them.
  InventoryRules logged_inventory(TransferWords words, std::function<void(NodePos)> changed = {}) const;
  /// Appends the stacks that a list of the node's inventory holds.
  void get_inventory_drops(NodePos pos, std::string_view list, std::vector<ItemStack>& drops) const;
  /// An `on_blast` for containers: removes the node, and gives the contents of the lists and then `item`.
  std::vector<ItemStack> blast_container(NodePos pos, std::initializer_list<std::string_view> lists,
                                         std::string_view item) const;

  // The periodic actions go through these, so a module that wraps one changes the action.
  std::function<void(NodePos, Node)> cool_lava;
  /// Both give whether the column grew.
  std::function<bool(NodePos, Node)> grow_cactus, grow_papyrus;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace loam
