#pragma once

#include <cassert>

#include "games/default/files/mobs_nuvo/attacks.h"
#include "games/default/files/mobs_nuvo/breeding.h"
#include "games/default/files/mobs_nuvo/environment.h"
#include "games/default/files/mobs_nuvo/following.h"
#include "games/default/files/mobs_nuvo/looks.h"
#include "games/default/files/mobs_nuvo/movement.h"
#include "games/default/files/mobs_nuvo/name_tag.h"
#include "games/default/files/mobs_nuvo/path.h"
#include "games/default/files/mobs_nuvo/targets.h"
#include "games/default/files/mobs_nuvo/vitals.h"
#include "games/default/files/mobs_nuvo/wandering.h"

namespace loam {

class Mobs;

/// "flop" is a swimmer out of its medium.
enum class MobState { stand, walk, runaway, attack, flop, die };

/// One living creature; found with `object.entity<Mob>()`. It keeps only what can differ between two of a
/// type. It starts on a cache line, so that the five lines that the engine fetches ahead of its step hold all
/// that the steps between the passes read.
class alignas(64) Mob final : public Entity, Services {
 public:
  Mob(Builtin& builtin, Mobs& mobs, const MobType& mob_type);

  void on_activate(std::string_view saved, double seconds_unloaded) override;
  void on_step(double dtime) override;
  bool on_punch(const Punch& punch) override;
  void on_rightclick(Player clicker) override;
  std::string snapshot() const override;
  std::string save() override;
  BlastAnswer on_blast(int damage);

  void mob_sound(std::string_view name) const;
  /// Runs the call after the delay, if the mob is still there.
  void later(double seconds, std::function<void(Mob&)> call) const;
  /// One of the definition's `counters`, by its place in that list. It starts at 0 and is saved with the mob.
  double& counter(std::size_t index) {
    assert(index < def.counters.size() && "the definition names the counter");
    return counters_[index];
  }
  bool is_owned_by(Player player) const { return player && owner == player.name(); }
  void tame_for(std::string_view name);

  using Services::builtin, Services::engine, Services::types, Services::map, Services::objects,
      Services::random;
  Mobs& mobs;
  const MobType& mob_type;
  const MobDef& def = mob_type.def;

  MobState state = MobState::stand;
  /// Counts up to the next pass, and while attacking to the next strike.
  double timer = 0;
  /// Counts up to the next look at the node at its feet.
  double node_timer = 0;
  MobKind type = def.type;
  MobOrder order = def.order;
  bool passive = def.passive;
  bool tamed = false;
  /// By a rune.
  bool protected_ = false;
  /// Its product has been taken: it is milked, or shorn.
  bool gotten = false;

  // Those that are read between the passes come first, to share few cache lines: the body's size is in
  // `breeding` and `looks`.
  MobMovement movement{*this};
  MobEnvironment environment{*this};
  MobBreeding breeding{*this};

 private:
  // Kept in the mob, since a handler that runs every step should not reach for memory elsewhere.
  std::array<double, MobDef::most_counters> counters_{};

 public:
  MobLooks looks{*this};
  MobWandering wandering{*this};
  MobFollowing following{*this};
  MobTargets targets{*this};
  MobAttacks attacks{*this};
  MobPath path{*this};
  MobVitals vitals{*this};
  MobNameTag tag{*this};

  std::string owner = def.owner;
  /// Seconds of life left.
  double lifetimer;

 private:
  template <typename Self, typename Visit>
  static void each_saved_field(Self& mob, Visit& field);
  void load(const Value& saved);

  bool may_vanish() const;
  void mob_expire(Vec3 pos, double seconds);
  void run_pass(Vec3 pos, double dtime);
  void do_states(double dtime);

  double env_damage_timer_ = 0;
  /// Set by the first `save`, so that the next one removes a wild mob.
  bool remove_ok_ = false;
  bool on_spawn_run_ = false;
};

/// A punch at full strength.
Punch fleshy_punch(ObjectRef puncher, int damage);

}  // namespace loam
