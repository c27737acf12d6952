/*
 * Adds objects to the scene, removes them, and finds the inventory lists of a player by id.
 * Removal first parts the object from its parent and children, then takes it off the table.
 */
#include "engine/objects/scene.h"

namespace loam {
namespace {

PlayerState* state_of(const std::vector<Player>& players, std::uint64_t id) {
  const Object* object = Object::of(find_by_id(players, static_cast<int>(id)));
  return object ? object->player.get() : nullptr;
}

}  // namespace

Object& Scene::add(Vec3 pos, const ObjectProperties& properties) {
  Object& object = table.add(pos);
  object.scene = this;
  // Only the address is kept, so the properties must outlive their use by the object.
  object.properties = &properties;
  object.hp = properties.hp_max;
  object.armor_groups = {{"fleshy", 100}};
  return object;
}

// The loop relies on detach taking each child out of children.
void Scene::cut_loose(Object& object) {
  object.leaving = true;
  object.handle().detach();
  while (!object.children.empty()) object.children.front().detach();
}

void Scene::remove(Object& object) {
  if (object.leaving) return;
  cut_loose(object);
  table.remove(object);
}

const InventoryLists* Scene::lists(std::uint64_t key) const {
  const PlayerState* state = state_of(players, key);
  return state ? &state->lists : nullptr;
}

InventoryLists* Scene::lists_to_change(std::uint64_t key) {
  PlayerState* state = state_of(players, key);
  if (!state) return nullptr;
  // Counted when the lists are handed out, whether or not the caller then changes them.
  ++state->lists_changes;
  ++lists_changes;
  return &state->lists;
}

}  // namespace loam
