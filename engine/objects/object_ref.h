#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/items/groups.h"
#include "engine/objects/object_properties.h"

namespace loam {

class Entity;
class Player;
struct Object;
struct Punch;

/// The part of an object's record that handles read most. A record keeps its address and is used again; the
/// id tells its occupants apart.
struct ObjectMotion {
  /// 0 while the record is vacant.
  int id = 0;
  Vec3 velocity, acceleration, pos;
  double yaw = 0;
};

/// A handle on a player or an entity. Any callback can remove any object: a handle whose object is gone is
/// false, reads as zeros and defaults, and changes nothing. So is a handle on nothing. Keep and capture it by
/// value.
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(ObjectMotion& record) : record_(&record), id_(record.id) {}

  explicit operator bool() const { return record_ && record_->id == id_; }
  bool operator==(const ObjectRef&) const = default;
  /// Counts from 1, and is not given out twice in a run. The handle keeps it when the object is gone.
  int id() const { return id_; }

  bool is_player() const;
  /// A handle on nothing unless this is a player.
  Player player() const;
  /// Null for a player, and for an entity whose type is not registered.
  Entity* entity() const;
  /// Null unless it is an entity of that class. Do not keep it across steps.
  template <typename T>
  T* entity() const {
    return dynamic_cast<T*>(entity());
  }
  /// The name of the entity's type; empty for a player.
  const std::string& entity_name() const;

  /// No search finds the entity from now on; its memory lasts until the end of the step. Players stay.
  void remove() const;

  Vec3 pos() const { return *this ? record_->pos : Vec3{}; }
  /// A position off the map is ignored, and so are values that are not finite, here and below.
  /// A player arrives at rest.
  void set_pos(Vec3 pos) const;
  /// The same, but a client would draw it gliding there.
  void move_to(Vec3 pos) const;
  /// Exactly 0 on an axis on which the object was stopped.
  Vec3 velocity() const { return *this ? record_->velocity : Vec3{}; }
  void set_velocity(Vec3 velocity) const;
  Vec3 acceleration() const { return *this ? record_->acceleration : Vec3{}; }
  void set_acceleration(Vec3 acceleration) const;
  /// Radians; see `yaw_to_dir`.
  double yaw() const { return *this ? record_->yaw : 0; }
  void set_yaw(double yaw) const;

  int hp() const;
  /// A player's change passes through the game's hit-point chain. An entity at 0 is removed.
  void set_hp(int hp) const;
  const Groups& armor_groups() const;
  void set_armor_groups(Groups groups) const;
  /// Tells the entity or the game, then does the damage that the armor groups allow; none to "immortal".
  void punch(const Punch& punch) const;

  /// Valid until the end of the step.
  const ObjectProperties& properties() const;
  void change_properties(const std::function<void(ObjectProperties&)>& change) const;
  const Animation& animation() const;
  void set_animation(Animation animation) const;
  const std::string& texture_mod() const;
  void set_texture_mod(std::string modifier) const;

  /// The parent hears `on_detach_child` however the two part: by `detach`, or because either one goes.
  void attach_to(ObjectRef parent, const Attachment& attachment = {}) const;
  void detach() const;
  ObjectRef parent() const;
  std::optional<Attachment> attachment() const;
  std::vector<ObjectRef> children() const;

  /// Runs in place of this one entity's `on_step` until it is unloaded.
  void override_step(std::function<void(double dtime)> step) const;

 protected:
  friend struct Object;

  ObjectMotion* record_ = nullptr;
  int id_ = 0;
};

}  // namespace loam
