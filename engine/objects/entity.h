#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/objects/interaction.h"

namespace loam {

/// The behaviour of one object that is not a player. The engine moves the object, then calls `on_step`.
class Entity {
 public:
  virtual ~Entity() = default;

  /// A new entity has the text that it was added with, as a rule the empty one.
  virtual void on_activate(std::string_view /*saved*/, double /*seconds_unloaded*/) {}
  virtual void on_step(double /*dtime*/) {}
  /// True spares the entity the engine's damage.
  virtual bool on_punch(const Punch& /*punch*/) { return false; }
  virtual void on_rightclick(Player /*clicker*/) {}
  /// The child is still there, even when it is about to go.
  virtual void on_detach_child(ObjectRef /*child*/) {}

  /// The text for the periodic save.
  virtual std::string snapshot() const { return {}; }
  /// Called once just after a new entity is added, and when it is unloaded. It may have effects:
  /// an entity that removes itself here is not stored.
  virtual std::string save() { return snapshot(); }

  /// Set before `on_activate`.
  ObjectRef object;
};

struct EntityDef {
  ObjectProperties properties;
  std::function<std::unique_ptr<Entity>()> make;

  // Filled in by registration.
  std::string name;
  std::string_view mod_origin = no_module;
};

}  // namespace loam
