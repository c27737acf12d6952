// What an item type is: a plain record, filled with designated initializers in the order of its fields.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/items/groups.h"
#include "engine/items/item_stack.h"
#include "engine/items/node.h"
#include "engine/items/node_shape.h"
#include "engine/items/tool.h"

namespace loam {

// What handlers are told; see engine/objects/interaction.h.
class ObjectRef;
struct Dig;
struct NodeClick;
struct NodeFormAnswer;
struct NodePunch;
struct Placement;
struct ToolWear;
struct Transfer;
struct Use;

enum class ItemKind { none, node, craft, tool };

constexpr std::string_view to_string(ItemKind kind) {
  constexpr std::string_view words[] = {"none", "node", "craft", "tool"};
  return words[static_cast<int>(kind)];
}

enum class DrawType {
  normal,
  airlike,
  liquid,
  flowingliquid,
  glasslike,
  glasslike_framed,
  glasslike_framed_optional,
  allfaces,
  allfaces_optional,
  signlike,
  plantlike,
  firelike,
  fencelike,
  raillike,
  nodebox,
  mesh,
};

constexpr bool is_drawn_as_glass(DrawType type) {
  return type == DrawType::glasslike || type == DrawType::glasslike_framed ||
         type == DrawType::glasslike_framed_optional;
}

/// A whole cube, be it solid, glassy or leafy.
constexpr bool is_drawn_as_block(DrawType type) {
  return type == DrawType::normal || is_drawn_as_glass(type) || type == DrawType::allfaces ||
         type == DrawType::allfaces_optional;
}

/// What a node's `param2` holds.
enum class ParamType2 {
  none,
  facedir,
  wallmounted,
  flowingliquid,
  leveled,
  meshoptions,
  glasslikeliquidlevel,
  color,
  colorfacedir,
  colorwallmounted,
};

struct TileAnimation {
  int frame_size = 16;
  double length = 1;
};

/// A texture on a face: as a rule just its name.
struct Tile {
  Tile(const char* name) : name(name) {}
  Tile(std::string name) : name(std::move(name)) {}
  Tile(std::string name, std::optional<TileAnimation> animation, bool backface_culling = true)
      : name(std::move(name)), animation(animation), backface_culling(backface_culling) {}

  bool is_plain() const { return !animation && backface_culling; }

  std::string name;
  std::optional<TileAnimation> animation;
  bool backface_culling = true;
};

struct Color {
  std::uint8_t alpha = 0, red = 0, green = 0, blue = 0;
};

enum class LiquidType { none, source, flowing };

struct Liquid {
  LiquidType type = LiquidType::none;
  std::string source, flowing;
  int viscosity = 0;
  bool renewable = true;
  int range = 8;
};

struct DropEntry {
  std::vector<std::string> items;
  /// Chosen one time in this many; always when absent.
  std::optional<int> rarity;
  /// Chosen only for one of these tools, if any are listed. "~pick" is every tool with "pick" in its name.
  std::vector<std::string> tools;
  bool inherit_color = false;
};

struct DropRule {
  std::optional<int> max_items;
  std::vector<DropEntry> items;
};

/// What digging gives: the node itself, an item string ("" for nothing) or what a rule chooses.
using Drop = std::variant<std::monostate, std::string, DropRule>;

struct NodeSound {
  std::string name;
  double gain = 1;
};

struct NodeSounds {
  std::optional<NodeSound> footstep, dig, dug, place;
};

/// How a node's or a shared inventory answers players. An `allow_` rule gives how many items may pass.
struct InventoryRules {
  std::function<int(const Transfer&)> allow_put, allow_take, allow_move;
  std::function<void(const Transfer&)> on_put, on_take, on_move;
};

/// What a handler leaves in the player's hand; nothing leaves the hand alone.
using NewWielded = std::optional<ItemStack>;
using UseHandler = std::function<NewWielded(const Use&)>;

struct ItemDef {
  std::string description;
  Groups groups;
  std::string inventory_image;
  std::string wield_image;
  Vec3 wield_scale{1, 1, 1};
  int stack_max = 64;
  bool liquids_pointable = false;
  /// How far its holder reaches.
  std::optional<double> range;
  std::optional<ToolCapabilities> tool_capabilities;
  std::string break_sound;

  // How a node looks.
  DrawType drawtype = DrawType::normal;
  /// Top, bottom, +x, -x, +z, -z; the last one given covers the rest.
  std::vector<Tile> tiles;
  std::vector<Tile> special_tiles;
  std::string mesh;
  double visual_scale = 1;
  int alpha = 255;
  bool use_texture_alpha = false;
  bool waving = false;
  Color post_effect_color;
  bool predict_placement = true;

  // Its shape. It collides as `collision_box`, or else as `node_box`.
  NodeShape node_box;
  std::optional<NodeShape> selection_box;
  std::optional<NodeShape> collision_box;
  std::vector<std::string> connects_to;
  ConnectSides connect_sides;

  // How it behaves.
  bool carries_light = false;
  bool sunlight_propagates = false;
  int light_source = 0;
  ParamType2 paramtype2 = ParamType2::none;
  std::optional<int> place_param2;
  /// The level of a leveled node whose `param2` names none; 0 for a type that keeps no level.
  int leveled = 0;
  bool is_ground_content = true;
  bool walkable = true;
  bool pointable = true;
  bool diggable = true;
  bool climbable = false;
  bool buildable_to = false;
  bool floodable = false;
  Liquid liquid;
  int drowning = 0;
  int damage_per_second = 0;
  Drop drop;
  std::optional<NodeSounds> sounds;

  // What an item does in a player's hand.
  /// A left click, in place of digging and punching.
  UseHandler on_use;
  /// A right click on a node.
  UseHandler on_place;
  /// A right click on nothing.
  UseHandler on_secondary_use;
  /// Gives what stays in the slot.
  std::function<NewWielded(const ItemStack&, const ObjectRef& dropper, Vec3 pos)> on_drop;
  /// Takes the place of the ordinary wear of a dig.
  std::function<NewWielded(const ToolWear&)> after_use;

  // What a node does in the world.
  std::function<void(NodePos)> on_construct;
  std::function<void(NodePos)> on_destruct;
  std::function<void(NodePos, Node old_node)> after_destruct;
  /// True keeps the liquid out.
  std::function<bool(NodePos, Node old_node, Node liquid)> on_flood;
  /// True starts the timer again.
  std::function<bool(NodePos, double elapsed)> on_timer;
  /// True leaves the placed item in the hand.
  std::function<bool(const Placement&)> after_place_node;
  std::function<bool(const Dig&)> can_dig;
  /// Gives whether the node was dug.
  std::function<bool(const Dig&)> on_dig;
  std::function<void(const Dig&)> after_dig_node;
  std::function<void(const NodePunch&)> on_punch;
  std::function<NewWielded(const NodeClick&)> on_rightclick;
  std::function<void(const NodeFormAnswer&)> on_receive_fields;
  /// Gives what the blast leaves behind.
  std::function<std::vector<ItemStack>(NodePos)> on_blast;
  InventoryRules inventory;

  /// Fields that belong to one module, each a struct of that module's own.
  std::vector<std::any> extensions;

  // Filled in by registration.
  std::string name;
  ItemKind kind = ItemKind::none;
  std::string_view mod_origin = no_module;
  /// False for the stand-in of a node type that the map holds but no module registers.
  bool registered = false;
  ContentId id = ContentId::ignore;

  int group(std::string_view group_name) const { return groups.rating(group_name); }
  bool is_liquid() const { return liquid.type != LiquidType::none; }

  template <typename T>
  const T* extension() const {
    for (const std::any& slot : extensions) {
      if (const T* found = std::any_cast<T>(&slot)) return found;
    }
    return nullptr;
  }
  template <typename T>
  void set_extension(T value) {
    std::erase_if(extensions, [](const std::any& slot) { return slot.type() == typeid(T); });
    extensions.emplace_back(std::move(value));
  }
};

/// Every node type is an item type too, and one record tells both.
using NodeDef = ItemDef;

}  // namespace loam
