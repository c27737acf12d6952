#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/objects/collider.h"
#include "engine/objects/object_table.h"
#include "engine/objects/objects.h"

namespace loam {

/// The objects that are there now, and all that a handle needs to act on one. It keeps the players'
/// inventories under their ids.
struct Scene : InventoryKeeper {
  Scene(const ItemTypes& types, const Map& map, Log& log)
      : types(types), map(map), log(log), collider(types, map) {}

  Object& add(Vec3 pos, const ObjectProperties& properties);
  /// Begins a removal: parts the object from its parent and its children for good.
  void cut_loose(Object& object);
  void remove(Object& object);
  /// The module that a failure in the object's entity is laid to; for an object without one, the caller's.
  std::string_view module_of(const Object& object) const {
    return object.type ? object.type->mod_origin : log.running_module();
  }

  const InventoryLists* lists(std::uint64_t key) const override;
  InventoryLists* lists_to_change(std::uint64_t key) override;

  const ItemTypes& types;
  const Map& map;
  Log& log;
  /// Whether players' hit points may fall: the setting "enable_damage" unless it reads as false, brought up
  /// to date by every change.
  bool damage_enabled = true;
  /// Set before the first player comes.
  PlayerListener* listener = nullptr;
  Collider collider;
  ObjectTable table;
  /// In the order of their ids.
  std::vector<Player> players;
  /// Kept, so that copying the players for a step costs no allocation.
  std::vector<Player> stepping_players;
  /// The sum of the players' `lists_changes`, those of the players who have left included.
  std::uint64_t lists_changes = 0;
};

/// From handles in the order of their ids; a handle on nothing when there is no such object.
template <typename Handle>
Handle find_by_id(const std::vector<Handle>& handles, int id) {
  const auto found = std::partition_point(handles.begin(), handles.end(),
                                          [id](const Handle& handle) { return handle.id() < id; });
  return found != handles.end() && found->id() == id && *found ? *found : Handle();
}

}  // namespace loam
