#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/settings.h"
#include "engine/map/map.h"
#include "engine/objects/entity.h"

namespace loam {

class EntityStore;
class PlayerStore;
struct Scene;

enum class PlayerEvent { health_changed, breath_changed, hud_changed };

/// What happens to players' bodies, as the game hears of it.
class PlayerListener {
 public:
  virtual ~PlayerListener() = default;
  /// Gives the change that is to be applied.
  virtual int on_hp_change(Player player, int change) = 0;
  /// True spares the player the damage.
  virtual bool on_punch_player(Player player, const Punch& punch, int damage) = 0;
  virtual void on_die(Player player) = 0;
  virtual void on_player_event(Player player, PlayerEvent event) = 0;
};

/// The connected players and the entities of the active blocks. An entity elsewhere rests in its block as
/// text. Every list of objects comes in the order of their ids.
class Objects : public Saveable {
 public:
  Objects(const ItemTypes& types, Map& map, Database& database, const Settings& settings, const Clock& clock,
          Log& log);
  ~Objects() override;

  /// Modules register through the built-in layer, which applies the name rules.
  void add_entity_type(EntityDef def);
  const EntityDef* entity_type(std::string_view name) const;
  /// Sorted.
  std::vector<std::string> entity_type_names() const;

  /// The setting "movement_gravity", kept as a number and brought up to date by every change.
  double gravity() const { return gravity_; }

  /// Adds and activates an entity. A handle on nothing when the type is not registered, when the position is
  /// off the map or not loaded, or when the entity removed itself at once.
  ObjectRef add_entity(Vec3 pos, std::string_view name, std::string_view saved = {});

  std::vector<ObjectRef> within(Vec3 centre, double radius) const;
  /// The objects whose positions lie in the box.
  std::vector<ObjectRef> inside(const Aabb& box) const;
  std::vector<ObjectRef> all() const;
  ObjectRef by_id(int id) const;
  /// How many objects the position's block and the 26 around it hold.
  int count_around(NodePos pos) const;

  /// In the order in which they joined. A loop whose handlers may make a player leave walks a copy.
  std::span<const Player> players() const;
  std::size_t player_count() const;
  Player player(std::string_view name) const;
  /// While these stay as they are, every player is in the same block, and has the same inventory, as before.
  std::uint64_t shifts() const;
  std::uint64_t player_inventory_changes() const;

  enum class Clearing { quick, full };
  /// Removes every entity, active or stored. No block has to be loaded for that, so the modes come to the
  /// same.
  void clear(Clearing mode);

  // The rest is for the server.

  void set_listener(PlayerListener& listener);
  bool has_player_data(std::string_view name) const;
  /// Brings a player in as last saved, or as a new one at `spawn`. Throws `Error` when the saved player is
  /// damaged.
  Player add_player(std::string_view name, Vec3 spawn);
  /// What the player had is kept for the next save.
  void remove_player(Player player);
  void erase_player_data(std::string_view name);
  /// Full health and breath, without the hit-point chain. A rider is parted from the vehicle.
  void revive(Player player);

  void block_activated(BlockPos block);
  void block_deactivated(BlockPos block);
  void block_deleted(BlockPos block);
  /// Moves players and entities, runs the entities' steps, and unloads those that left the active blocks.
  void step(double dtime);
  /// Frees what was removed. Called when no handler is running.
  void collect_removed();

  void write_changes(Database::Transaction& transaction) override;
  void changes_saved() override;

 private:
  void step_players(double dtime);
  void step_entity(Object& object, double dtime);
  void activate(Object& object, const EntityDef& type, std::string_view saved, double seconds_unloaded);
  void unload(ObjectRef entity);
  void unload_strays();

  const Clock& clock_;
  std::map<std::string, EntityDef, std::less<>> entity_types_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<EntityStore> stored_entities_;
  std::unique_ptr<PlayerStore> stored_players_;
  double gravity_ = 0;
};

}  // namespace loam
