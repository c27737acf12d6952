/*
 * Brings objects into the scene from the two stores or as new ones, steps them, and puts them back
 * into the stores when they leave. Entities come and go with the activation of their block, and
 * one that strays into an inactive block is unloaded at the end of the step. Players are stepped
 * before entities. Handlers of the game run in the midst of this and may remove objects, so
 * handles are tested again after such calls, and removed records keep their memory until
 * `collect_removed`, which must not run during a step.
 */
#include "engine/objects/objects.h"

#include <algorithm>
#include <cassert>

#include "engine/objects/entity_store.h"
#include "engine/objects/movement.h"
#include "engine/objects/player_movement.h"
#include "engine/objects/player_store.h"
#include "engine/objects/player_vitals.h"
#include "engine/objects/scene.h"

namespace loam {
namespace {

// One static set for all players, until `change_properties` gives a player its own copy. The box
// is 0.6 wide and 1.77 high, with the position at the middle of its base.
const ObjectProperties& player_properties() {
  static const ObjectProperties properties{.hp_max = player_max_hp,
                                           .physical = true,
                                           .collision_box = {{-0.3, 0, -0.3}, {0.3, 1.77, 0.3}},
                                           .step_height = 0.6,
                                           .visual = Visual::upright_sprite,
                                           .makes_footstep_sound = true};
  return properties;
}

const ObjectProperties& unknown_entity_properties() {
  static const ObjectProperties properties{.textures = {"unknown_object.png"}};
  return properties;
}

/// The land follows a player only at the next step; until then a vehicle or a burden may be ahead of it.
bool travels_with_player(const Object& object) {
  // Looks one link up and one link down, not along a whole chain of attachments.
  const auto is_player = [](ObjectRef child) { return child.is_player(); };
  return (object.parent && object.parent->player) ||
         std::any_of(object.children.begin(), object.children.end(), is_player);
}

void prefetch(const void* start, int cache_lines) {
  for (int line = 0; line < cache_lines; ++line)
    __builtin_prefetch(static_cast<const char*>(start) + 64 * line);
}

/// A crowd does not fit in the cache, so what a step reads is asked for a few objects early: first the
/// record, and when that has come, what it points to.
void prefetch_after(const std::vector<ObjectRef>& handles, std::size_t current) {
  constexpr std::size_t lead = 4;
  // With a lead of 4, the step of object 10 asks for the record of object 18 and for what the
  // record of object 14 points to. The last 8 objects ask for nothing, which also keeps both
  // indices inside the list.
  if (current + 2 * lead >= handles.size()) return;
  // Takes the address without testing the handle, as the test would read the very record that is
  // still to be fetched.
  prefetch(Object::last_record_of(handles[current + 2 * lead]), 5);
  if (const Object* soon = Object::of(handles[current + lead]); soon && soon->entity) {
    prefetch(soon->entity.get(), 5);
    prefetch(soon->properties, 3);
  }
}

StoredPlayer newcomer(Vec3 spawn) {
  StoredPlayer player{.pos = spawn};
  player.lists.set_size("main", 32);
  player.lists.set_size("craft", 9);
  player.lists.set_size("craftpreview", 1);
  player.lists.set_size("hand", 1);
  return player;
}

// The values are matched to the members of `StoredPlayer` by position, so their order here must
// follow the order there.
StoredPlayer stored_form(Player player) {
  return {player.pos(),    player.yaw(),         player.look_vertical(),     player.hp(),
          player.breath(), player.wield_index(), player.inventory().lists(), player.attributes()};
}

// Leaves the time of storing unset; `unload` fills it in, and `write_changes` hands one time over
// for the whole list.
StoredEntity stored_form(ObjectRef entity, std::string saved) {
  return {entity.entity_name(), entity.pos(), entity.velocity(), entity.yaw(), entity.hp(), std::move(saved)};
}

}  // namespace

Objects::Objects(const ItemTypes& types, Map& map, Database& database, const Settings& settings,
                 const Clock& clock, Log& log)
    : clock_(clock),
      scene_(std::make_unique<Scene>(types, map, log)),
      stored_entities_(std::make_unique<EntityStore>(database, log)),
      stored_players_(std::make_unique<PlayerStore>(types, database)) {
  settings.watch("movement_gravity", [this, &settings] { gravity_ = *settings.number("movement_gravity"); });
  settings.watch("enable_damage",
                 [this, &settings] { scene_->damage_enabled = settings.flag("enable_damage") != false; });
}

Objects::~Objects() = default;

void Objects::add_entity_type(EntityDef def) {
  // The name is copied as the key before `def` is moved from. Registering a name again overwrites
  // the entry in place, so objects that point to it see the new definition.
  EntityDef& entry = entity_types_[def.name];
  entry = std::move(def);
}

const EntityDef* Objects::entity_type(std::string_view name) const {
  const auto found = entity_types_.find(name);
  return found != entity_types_.end() ? &found->second : nullptr;
}

std::vector<std::string> Objects::entity_type_names() const {
  std::vector<std::string> names;
  for (const auto& [name, def] : entity_types_) names.push_back(name);
  return names;
}

ObjectRef Objects::add_entity(Vec3 pos, std::string_view name, std::string_view saved) {
  const EntityDef* type = entity_type(name);
  // An unregistered name, a position off the map or land that is not loaded gives a handle on
  // nothing.
  if (!type || !is_valid_pos(pos) || !scene_->map.is_loaded(round_to_node(pos))) return {};
  Object& object = scene_->add(pos, type->properties);
  // Taken before `activate`, since `on_activate` may remove the object and the record then has id
  // 0.
  const ObjectRef handle = object.handle();
  activate(object, *type, saved, 0);
  if (handle) {
    const ModuleScope running(scene_->log, type->mod_origin);
    // The string is dropped; only the call itself matters here. What is stored comes from `unload`
    // and `write_changes`.
    object.entity->save();
  }
  // `save` may have removed the entity too. A fresh handle is returned then, so the caller does
  // not get the id of an object that is gone.
  return handle ? handle : ObjectRef();
}

void Objects::activate(Object& object, const EntityDef& type, std::string_view saved,
                       double seconds_unloaded) {
  const ModuleScope running(scene_->log, type.mod_origin);
  // The type, the entity and its handle are in place before `on_activate` runs, so the handler can
  // already work with its own object. A type without `make` gets a plain `Entity`. The object may
  // be gone when this returns.
  object.type = &type;
  object.entity = type.make ? type.make() : std::make_unique<Entity>();
  object.entity->object = object.handle();
  object.entity->on_activate(saved, seconds_unloaded);
}

std::vector<ObjectRef> Objects::within(Vec3 centre, double radius) const {
  return scene_->table.grid().within(centre, radius);
}

std::vector<ObjectRef> Objects::inside(const Aabb& box) const { return scene_->table.grid().inside(box); }

std::vector<ObjectRef> Objects::all() const {
  // The table still lists removed objects until they are collected, so they are dropped from this
  // copy.
  std::vector<ObjectRef> handles = scene_->table.handles();
  std::erase_if(handles, [](ObjectRef handle) { return !handle; });
  return handles;
}

ObjectRef Objects::by_id(int id) const { return find_by_id(scene_->table.handles(), id); }
int Objects::count_around(NodePos pos) const { return scene_->table.grid().count_around(BlockPos::of(pos)); }
std::span<const Player> Objects::players() const { return scene_->players; }
std::size_t Objects::player_count() const { return scene_->players.size(); }
std::uint64_t Objects::shifts() const { return scene_->table.shifts(); }
std::uint64_t Objects::player_inventory_changes() const { return scene_->lists_changes; }

Player Objects::player(std::string_view name) const {
  for (const Player& player : scene_->players) {
    if (player.name() == name) return player;
  }
  return {};
}

void Objects::clear(Clearing) {
  // Goes through a copy of the list, so handlers may add or remove objects meanwhile. `remove`
  // passes over players.
  for (ObjectRef object : all()) object.remove();
  stored_entities_->erase_all();
}

void Objects::set_listener(PlayerListener& listener) { scene_->listener = &listener; }
bool Objects::has_player_data(std::string_view name) const {
  // Someone who is in the game counts even if the store has nothing on them yet.
  return player(name) || stored_players_->has(name);
}

Player Objects::add_player(std::string_view name, Vec3 spawn) {
  // `spawn` matters only to a player without stored data; others return to where they were stored.
  StoredPlayer stored = stored_players_->load(name).value_or(newcomer(spawn));
  Object& object = scene_->add(stored.pos, player_properties());
  object.yaw = stored.yaw;
  object.hp = stored.hp;
  object.player = std::make_unique<PlayerState>(PlayerState{.name = std::string(name),
                                                            .lists = std::move(stored.lists),
                                                            .wield_index = stored.wield_index,
                                                            .attributes = std::move(stored.attributes),
                                                            .look_vertical = stored.look_vertical,
                                                            .breath = stored.breath});
  // `player()` gives a handle on nothing until the record has its `PlayerState`, so this has to
  // come last.
  return scene_->players.emplace_back(object.handle().player());
}

void Objects::remove_player(Player player) {
  Object* object = Object::of(player);
  // `leaving` stops a second removal that a handler starts while the first is still under way.
  if (!object || object->leaving) return;
  // Before the player is stored, for a vehicle may set its rider down or hand something back.
  scene_->cut_loose(*object);
  // The stored form is read through the handle, which turns false in `table.remove`; stored after
  // that, the player would be all zeros and defaults.
  stored_players_->put(player.name(), stored_form(player));
  std::erase(scene_->players, player);
  scene_->table.remove(*object);
}

void Objects::erase_player_data(std::string_view name) { stored_players_->erase(name); }

void Objects::revive(Player player) {
  // Detaching lets the parent's handler run, so the record is looked up only afterwards.
  player.detach();
  if (Object* object = Object::of(player)) revive_player(*object);
}

void Objects::block_activated(BlockPos block) {
  for (StoredEntity& stored : stored_entities_->take(block)) {
    const EntityDef* type = entity_type(stored.name);
    // An unregistered type still gets an object, with a picture of its own, so that its name and
    // saved string can be stored again later.
    Object& object = scene_->add(stored.pos, type ? type->properties : unknown_entity_properties());
    // Set before `activate`, so that `on_activate` sees the stored values and what it changes is
    // not overwritten.
    object.velocity = stored.velocity;
    object.yaw = stored.yaw;
    object.hp = stored.hp;
    if (type) {
      // Stored at game time 100 and back at 160, an entity hears of 60 seconds. Should the clock
      // stand before the stored time, it hears of 0.
      activate(object, *type, stored.saved, std::max(0.0, clock_.game_time() - *stored.stored_at));
    } else {
      object.unknown =
          std::make_unique<Object::Unknown>(Object::Unknown{stored.name, std::move(stored.saved)});
    }
  }
}

void Objects::block_deactivated(BlockPos block) {
  // `in_block` returns a list of its own, so unloading may take objects out of the grid during the
  // loop.
  for (ObjectRef object : scene_->table.grid().in_block(block)) unload(object);
}

void Objects::block_deleted(BlockPos block) {
  // Here entities are removed without being stored; players in the block stay.
  for (ObjectRef object : scene_->table.grid().in_block(block)) object.remove();
  stored_entities_->erase(block);
}

void Objects::unload(ObjectRef handle) {
  Object* object = Object::of(handle);
  // Whatever rides on a player or carries one stays in the scene, even if its block is no longer
  // active.
  if (!object || object->player || object->leaving || travels_with_player(*object)) return;
  std::string saved;
  if (object->entity) {
    const ModuleScope running(scene_->log, scene_->module_of(*object));
    saved = object->entity->save();
  } else {
    // What is neither a player nor has an entity came from `block_activated` with an unregistered
    // type, so `unknown` is set.
    saved = object->unknown->saved;
  }
  // `save` may have removed the entity, and then there is nothing to store.
  if (!handle) return;
  StoredEntity stored = stored_form(handle, std::move(saved));
  stored.stored_at = clock_.game_time();
  stored_entities_->put(std::move(stored));
  // Last, because `stored_form` reads through the handle.
  handle.remove();
}

void Objects::unload_strays() {
  // Only objects that entered a block since the last call are looked at; `block_deactivated` deals
  // with those that stayed where they were. One that entered several blocks is listed several
  // times, but once unloaded its handle is false and the rest are skipped.
  for (ObjectRef handle : scene_->table.take_arrivals()) {
    const Object* object = Object::of(handle);
    if (object && !scene_->map.is_active(object->block)) unload(handle);
  }
}

void Objects::step(double dtime) {
  step_players(dtime);
  // By index, for handlers add to the list. What they add has its first step next time.
  const std::vector<ObjectRef>& handles = scene_->table.handles();
  // Only `collect_removed` shortens the list, so `count` holds while handlers remove objects. Each
  // handle is read from the list anew, because an addition may move its storage.
  for (std::size_t i = 0, count = handles.size(); i < count; ++i) {
    prefetch_after(handles, i);
    if (Object* object = Object::of(handles[i]); object && object->entity) step_entity(*object, dtime);
  }
  unload_strays();
}

void Objects::step_players(double dtime) {
  if (scene_->players.empty()) return;
  // The hit-point chain may kick a player.
  scene_->stepping_players = scene_->players;
  for (const Player& player : scene_->stepping_players) {
    if (Object* object = Object::of(player)) {
      // A rider takes its parent's position, and neither gravity nor its own movement applies.
      if (object->parent) {
        scene_->table.place(*object, object->parent->pos);
      } else {
        move_player(*object, gravity_, dtime);
      }
    }
    // Vitals run for riders too. The record is looked up again, so a player who has left by now is
    // skipped.
    if (Object* object = Object::of(player)) step_vitals(*object, dtime);
  }
}

void Objects::step_entity(Object& object, double dtime) {
  // An attached entity is carried, whatever its velocity. A free one moves by its own
  // acceleration, for `gravity_` goes to players alone, and with neither velocity nor acceleration
  // it skips the move.
  if (object.parent) {
    scene_->table.place(object, object.parent->pos);
  } else if (object.velocity != Vec3{} || object.acceleration != Vec3{}) {
    move_object(object, object.acceleration, dtime);
  }
  const ModuleScope running(scene_->log, scene_->module_of(object));
  if (!object.step_override) return object.entity->on_step(dtime);
  // This copy keeps the function alive while it runs. If the step replaces itself, the record lets
  // go of the old function, which would otherwise be destroyed in the middle of its own call.
  const auto step = object.step_override;
  (*step)(dtime);
}

void Objects::collect_removed() { scene_->table.collect_removed(); }

void Objects::write_changes(Database::Transaction& transaction) {
  const std::vector<ObjectRef> objects = all();
  std::vector<StoredEntity> active;
  active.reserve(objects.size());
  for (ObjectRef handle : objects) {
    assert(handle && "all() gives only the objects that are there");
    const Object& object = *Object::of(handle);
    if (object.player) {
      stored_players_->put(object.player->name, stored_form(handle.player()));
    } else {
      const ModuleScope running(scene_->log, scene_->module_of(object));
      // The objects stay in the scene, so this asks for a `snapshot` and not for `save` as
      // `unload` does. An unknown entity passes on the string it came with, unchanged.
      active.push_back(
          stored_form(handle, object.entity ? object.entity->snapshot() : object.unknown->saved));
    }
  }
  stored_entities_->write_changes(transaction, active, clock_.game_time());
  stored_players_->write_changes(transaction);
}

void Objects::changes_saved() {
  stored_entities_->changes_saved();
  stored_players_->changes_saved();
}

}  // namespace loam
