// What the engine keeps of each object. The game sees it through handles only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/objects/cells_seen.h"
#include "engine/objects/entity.h"

namespace loam {

struct Scene;

/// What a player has and an entity has not.
struct PlayerState {
  std::string name;
  InventoryLists lists;
  /// Counts the times that the lists were given out to be changed.
  std::uint64_t lists_changes = 0;
  int wield_index = 0;
  Fields attributes;

  Controls controls;
  double look_vertical = 0;
  MovementFactors movement_factors;
  bool on_ground = false;
  /// The "slippery" rating of the last ground, which a jump does not shake off.
  int slipperiness = 0;

  int breath = player_max_breath;
  double seconds_submerged = 0, seconds_in_air = 0, seconds_since_node_damage = 0;

  EyeOffset eye_offset;
  LocalAnimations local_animations;
  std::string inventory_form;
  std::vector<std::pair<HudId, HudElement>> hud;
  int hud_elements_added = 0;
  HudFlags hud_flags;
  Hotbar hotbar;
};

/// What every step reads comes first.
struct Object : ObjectMotion {
  /// Null when the object is gone.
  static Object* of(const ObjectRef& handle) {
    return handle ? static_cast<Object*>(handle.record_) : nullptr;
  }
  /// Without reading the record, which may be vacant or somebody else's by now.
  static const Object* last_record_of(const ObjectRef& handle) {
    return static_cast<Object*>(handle.record_);
  }
  ObjectRef handle() { return ObjectRef(*this); }

  /// Both null for a player, and for an entity whose type is not registered.
  std::unique_ptr<Entity> entity;
  const EntityDef* type = nullptr;
  std::unique_ptr<PlayerState> player;
  Object* parent = nullptr;
  /// Shared, so that a step may replace itself.
  std::shared_ptr<const std::function<void(double)>> step_override;

  /// Those of its type until they are changed.
  const ObjectProperties* properties = nullptr;
  std::unique_ptr<ObjectProperties> own_properties;

  Scene* scene = nullptr;
  /// Where the grid files it.
  BlockPos block;
  CellsSeen cells_seen;
  std::vector<ObjectRef> children;

  std::size_t place_in_block = 0;
  /// Its removal has begun, and the handlers that hear of it are running.
  bool leaving = false;

  int hp = 0;
  Groups armor_groups;
  Attachment attachment;
  Animation animation;
  std::string texture_mod;

  /// All that is known of an entity whose type is not registered, kept to be stored again.
  struct Unknown {
    std::string name, saved;
  };
  std::unique_ptr<Unknown> unknown;
};

}  // namespace loam
