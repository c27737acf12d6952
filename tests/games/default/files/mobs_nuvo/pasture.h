#pragma once

#include "games/default/files/mobs_nuvo/mobs.h"
#include "tests/world.h"

namespace loam {

/// A world in which nothing spawns by itself, with ann in the middle of the floor and the test's own mob
/// types.
class Pasture : public World {
 public:
  using Kinds = std::vector<std::pair<std::string, MobDef>>;

  explicit Pasture(Kinds kinds = {}, WorldOptions options = {})
      : World(with_kinds(std::move(kinds), std::move(options))) {}

  Mobs& mobs() const { return module<Mobs>(); }

  /// Sets a mob down with its feet at the bottom of that cell.
  ObjectRef put(std::string_view name, NodePos cell, std::string_view saved = {}) {
    const double feet = engine().objects.entity_type(name)->properties.collision_box.min.y;
    return engine().objects.add_entity(cell.centre().raised(-0.5 - feet), name, saved);
  }
  /// One that belongs to ann and stays where it is.
  ObjectRef put_pet(std::string_view name, NodePos cell) {
    const ObjectRef pet = put(name, cell);
    pet.entity<Mob>()->tame_for("ann");
    pet.entity<Mob>()->order = MobOrder::stand;
    return pet;
  }

  /// Rings the cells of the box with walls of that height.
  void enclose(const Box& inside, std::string_view node, int height) {
    fill({inside.min - NodePos{1, 0, 1}, inside.max + NodePos{1, height - 1, 1}}, node);
    fill({inside.min, inside.max.above(height - 1)}, "air");
  }
  void feed(ObjectRef animal, std::string_view food, int times) {
    ann.hold(cat(food, " ", times));
    for (int i = 0; i < times; ++i) ann.rightclick(animal);
  }
  void set_time(double time_of_day) { engine().clock.set_time_of_day(time_of_day); }
  void protect_everything() {
    engine().protection.is_protected = [](NodePos, std::string_view) { return true; };
  }
  /// What lies around, and what ann has picked up.
  int loot(std::string_view name) const { return dropped(name) + ann.count(name); }

  TestPlayer ann = join("ann");

 private:
  static WorldOptions with_kinds(Kinds kinds, WorldOptions options) {
    options.settings.emplace_back("mobs_spawn", "false");
    options.load = [kinds = std::move(kinds)](Game& game) {
      for (const auto& [name, def] : kinds) {
        game.module<Mobs>().register_mob(name, def);
        game.module<Mobs>().register_egg(name, name, "egg.png");
      }
    };
    return options;
  }
};

/// Fails the test by an exception when the mob is gone.
inline Mob& mob(ObjectRef object) {
  if (Mob* found = object.entity<Mob>()) return *found;
  throw Error("The mob is gone");
}

inline double health(ObjectRef object) { return mob(object).vitals.health; }
inline double feet(ObjectRef object) { return object.pos().y + object.properties().collision_box.min.y; }

/// Faces the yaw at once and sets out.
inline void send(ObjectRef object, double yaw) {
  mob(object).movement.set_yaw(yaw, 1);
  mob(object).state = MobState::walk;
}

}  // namespace loam
