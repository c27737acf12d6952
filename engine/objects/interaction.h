// What handlers and hooks are told when somebody does something. A `Player` in here may be nobody.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/items/item_def.h"
#include "engine/map/metadata.h"
#include "engine/objects/player.h"

namespace loam {

struct PointedThing {
  enum class Kind { nothing, node, object };

  static PointedThing at_node(NodePos under, NodePos above) { return {Kind::node, under, above}; }
  static PointedThing at_object(ObjectRef object) { return {Kind::object, {}, {}, object}; }
  bool is_node() const { return kind == Kind::node; }
  bool is_object() const { return kind == Kind::object; }

  Kind kind = Kind::nothing;
  /// The pointed node, and the cell in front of the pointed face.
  NodePos under, above;
  ObjectRef object;
};

/// A click with a stack in the hand. Take it by value to change the stack and give it back.
struct Use {
  ItemStack stack;
  Player user;
  PointedThing pointed;
};

/// A right click on a node.
struct NodeClick {
  NodePos pos;
  Node node;
  Player clicker;
  ItemStack stack;
  PointedThing pointed;
};

struct NodePunch {
  NodePos pos;
  Node node;
  Player puncher;
  PointedThing pointed;
};

struct Placement {
  NodePos pos;
  Node node;
  Node old_node;
  Player placer;
  ItemStack stack;
  PointedThing pointed;
};

struct Dig {
  NodePos pos;
  Node node;
  Player digger;
  /// What the node kept; filled in for `after_dig_node` only.
  Metadata old_metadata;
};

struct ToolWear {
  ItemStack stack;
  Player user;
  Node node;
  DigParams dig;
};

/// The answer to the form in a node's metadata. Closing a form sends the field "quit".
struct NodeFormAnswer {
  NodePos pos;
  Fields fields;
  Player sender;
};

/// A player puts `stack` into a slot, takes it from one, or moves it between two slots of one inventory.
struct Transfer {
  Inventory inventory;
  /// Of a node's inventory.
  NodePos pos;
  /// The slot that is put into, taken from or moved to.
  std::string list;
  int slot = 0;
  /// Where a move begins.
  std::string from_list;
  int from_slot = 0;
  ItemStack stack;
  Player player;
};

/// A punch on an object.
struct Punch {
  ObjectRef puncher;
  std::optional<double> time_from_last_punch;
  std::optional<ToolCapabilities> tool;
  std::optional<Vec3> dir;
};

struct Craft {
  ItemStack result;
  Player player;
  std::vector<ItemStack> old_grid;
  Inventory inventory;
};

}  // namespace loam
