/*
 * Turns a handle into its record anew in each call, so a handle whose object is gone reads from a
 * blank object and changes nothing. Simple setters write straight to the record. A new position
 * goes through the scene's table, which keeps the grid and the attached objects in step, and
 * removal and a player's hit points have paths of their own.
 */
#include "engine/objects/object_ref.h"

#include <cmath>

#include "engine/objects/player_vitals.h"
#include "engine/objects/scene.h"

namespace loam {
namespace {

/// What a handle on nothing reads.
const Object& blank_object() {
  // Static, because getters hand out references into it.
  static const Object blank;
  return blank;
}

const Object& read(const ObjectRef& handle) {
  const Object* object = Object::of(handle);
  return object ? *object : blank_object();
}

}  // namespace

bool ObjectRef::is_player() const { return read(*this).player != nullptr; }
Player ObjectRef::player() const { return is_player() ? Player(*this) : Player(); }
Entity* ObjectRef::entity() const { return read(*this).entity.get(); }

const std::string& ObjectRef::entity_name() const {
  static const std::string none;
  const Object& object = read(*this);
  if (object.type) return object.type->name;
  return object.unknown ? object.unknown->name : none;
}

void ObjectRef::remove() const {
  if (Object* object = Object::of(*this); object && !object->player) object->scene->remove(*object);
}

void ObjectRef::set_pos(Vec3 pos) const {
  Object* object = Object::of(*this);
  if (!object || !is_valid_pos(pos)) return;
  object->scene->table.place(*object, pos);
  // Only a player is stopped; an entity keeps its velocity across the jump.
  if (object->player) object->velocity = {};
}

void ObjectRef::move_to(Vec3 pos) const { set_pos(pos); }

void ObjectRef::set_velocity(Vec3 velocity) const {
  if (*this && velocity.is_finite()) record_->velocity = velocity;
}

void ObjectRef::set_acceleration(Vec3 acceleration) const {
  if (*this && acceleration.is_finite()) record_->acceleration = acceleration;
}

void ObjectRef::set_yaw(double yaw) const {
  if (*this && std::isfinite(yaw)) record_->yaw = yaw;
}

int ObjectRef::hp() const { return read(*this).hp; }

void ObjectRef::set_hp(int hp) const {
  Object* object = Object::of(*this);
  if (!object) return;
  // The value is passed on as it came; only entities are clamped here.
  if (object->player) return set_player_hp(*object, hp);
  // An entity with 3 points that is set to -2 gets 0 and is removed, so the handle may be false
  // when this returns.
  object->hp = std::max(hp, 0);
  if (object->hp == 0) remove();
}

const Groups& ObjectRef::armor_groups() const { return read(*this).armor_groups; }

void ObjectRef::set_armor_groups(Groups groups) const {
  if (Object* object = Object::of(*this)) object->armor_groups = std::move(groups);
}

const ObjectProperties& ObjectRef::properties() const {
  // Does not go through `read`, because the blank object's `properties` is null.
  if (const Object* object = Object::of(*this)) return *object->properties;
  static const ObjectProperties defaults;
  return defaults;
}

void ObjectRef::change_properties(const std::function<void(ObjectProperties&)>& change) const {
  Object* object = Object::of(*this);
  if (!object) return;
  // The first change copies the shared properties, so others of the type keep theirs; later
  // changes edit the same copy. A reference taken from `properties()` before the first change
  // still shows the shared values.
  if (!object->own_properties) {
    object->own_properties = std::make_unique<ObjectProperties>(*object->properties);
    object->properties = object->own_properties.get();
  }
  change(*object->own_properties);
}

const Animation& ObjectRef::animation() const { return read(*this).animation; }

void ObjectRef::set_animation(Animation animation) const {
  if (Object* object = Object::of(*this)) object->animation = std::move(animation);
}

const std::string& ObjectRef::texture_mod() const { return read(*this).texture_mod; }

void ObjectRef::set_texture_mod(std::string modifier) const {
  if (Object* object = Object::of(*this)) object->texture_mod = std::move(modifier);
}

void ObjectRef::override_step(std::function<void(double)> step) const {
  if (Object* object = Object::of(*this)) {
    // An empty function brings `on_step` back. Otherwise a new function object is made, and a step
    // that is running keeps the old one alive.
    object->step_override = step ? std::make_shared<std::function<void(double)>>(std::move(step)) : nullptr;
  }
}

}  // namespace loam
