// The creature framework: what all mobs do, how they come into the world, and the items that they give.
// A creature module registers a `MobDef`, a spawn rule and an egg, and builds its handlers from the calls
// below.
#pragma once

#include <deque>

#include "engine/objects/path_search.h"
#include "engine/objects/sight_line.h"
#include "games/default/files/mobs_nuvo/mob.h"
#include "games/default/files/mobs_nuvo/mob_settings.h"
#include "games/default/files/mobs_nuvo/nodes_named.h"

namespace loam {

struct SpawnRule {
  std::string name;
  /// What the mob appears on, and what must lie next to that.
  std::vector<std::string> nodes = {"group:soil", "group:stone"};
  std::vector<std::string> neighbors = {"air"};
  int min_light = 0, max_light = 15;
  /// By default 10 seconds in single-player and 60 on a server.
  std::optional<double> interval;
  /// One node in this many is tried in each interval.
  double chance = 5000;
  /// Spawning stops when this many are near.
  double active_object_count = 1;
  int min_height = -map_limit, max_height = map_limit;
  /// True for only by day, false for only by night.
  std::optional<bool> day_toggle;
  std::function<void(Mob&, Vec3)> on_spawn;
};

struct MobCount {
  int mobs = 0;
  bool player_near = false;
};

/// After `count` meals the mob becomes ready to mate, or tame, or both.
struct Feeding {
  int count;
  bool breeds = true;
  bool tames = true;
};

struct CaptureRule {
  /// The percentage of tries with the bare hand that succeed.
  int hand_chance = 0;
  /// Also catches what is wild or somebody else's.
  bool force = false;
  /// What the player gets in place of the tamed egg.
  std::string replacement;
};

struct Capture {
  /// False when the try was refused or missed.
  bool accepted = false;
  /// Empty unless the mob was caught.
  ItemStack stack;
};

/// A quarter of a second of particles from one point.
struct ParticleBurst {
  int amount;
  std::string_view texture;
  Range<double> size{0.5, 1};
  double radius = 2;
  double gravity = -10;
  int glow = 0;
};

struct MobNodeSets {
  const NodeSet &water, &lava, &water_or_lava, &igniter;
  /// What a mob in trouble swims toward.
  const NodeSet& land;
  /// No higher than a step, yet they pen a mob in.
  const NodeSet& fences;
  /// What a mob neither jumps onto nor stops at.
  const NodeSet& snow_layer;
  /// What a mob stops at rather than jumping.
  NodesNamed fences_and_gates;
};

class Mobs : Services {
 public:
  /// The flavour of the framework, by which other modules know its items.
  static constexpr std::string_view mod = "nuvo";
  static constexpr std::string_view version = "20190630";

  explicit Mobs(Builtin& builtin);

  void register_mob(std::string_view name, MobDef def);
  /// The item `name`, which gives a new mob, and `name` + "_set", which holds a particular one.
  void register_egg(std::string_view name, std::string_view description, std::string_view background,
                    bool egg_shaped = true);
  /// The setting named after the mob, "chance,count", overrides those two of the rule.
  void spawn(SpawnRule rule);
  /// The same, for a rule whose interval is given apart.
  void spawn_specific(SpawnRule rule, double interval);
  /// True refuses a spawn on that node.
  std::function<bool(NodePos, Node, std::string_view name)> spawn_abm_check;
  MobCount count_mobs(Vec3 pos, std::string_view name) const;
  /// Null when no mob could be added.
  Mob* add_mob(Vec3 pos, std::string_view name, std::string_view saved = {}) const;

  // For right-click handlers. The first two give whether the player held the item for it.

  /// An owner who holds a name tag is asked for a name instead.
  bool feed_tame(Mob& mob, Player player, const Feeding& feeding);
  bool protect(Mob& mob, Player player) const;
  Capture capture_mob(Mob& mob, Player player, const CaptureRule& rule) const;
  void force_capture(Mob& mob, Player player) const;

  // Explosions hurt objects and break no node.

  void safe_boom(const Mob& mob, Vec3 pos, double radius) const;
  void boom(const Mob& mob, Vec3 pos, double radius) const { safe_boom(mob, pos, radius); }
  void entity_physics(Vec3 pos, double radius) const;

  bool is_creative(std::string_view name) const;
  /// Eggs and dyes cost nothing only in creative single-player.
  bool is_free_for(Player player) const { return engine.is_singleplayer() && is_creative(player.name()); }
  void take_one_wielded(Player player) const;
  bool is_invisible(Player player) const { return player && invis.contains(player.name()); }
  /// A mob of no kind is prey to every other.
  bool has_kindless_types() const { return has_kindless_types_; }
  bool is_player_within(Vec3 pos, double radius) const;
  /// The type of the node there, or the fallback where that is not loaded or not registered.
  const NodeDef& node_ok(Vec3 pos, std::optional<ContentId> fallback = {}) const;
  void effect(Vec3 pos, const ParticleBurst& burst) const;

  const MobSettings settings{engine};
  const MobNodeSets nodes;
  const ContentId fallback_node;
  /// The players whom no mob notices.
  std::set<std::string, std::less<>> invis;
  /// The names of all mob types.
  std::set<std::string, std::less<>> spawning_mobs;
  /// What a thrown chicken egg does where it lands; the chicken's module knows.
  std::function<void(const Impact&)> egg_impact;

 private:
  void register_products();

  void try_spawn(const SpawnRule& rule, NodePos ground, Node node);
  bool is_crowded_or_lonely(const SpawnRule& rule, NodePos ground) const;
  bool suits(const SpawnRule& rule, NodePos place) const;
  bool has_headroom(const Aabb& body, NodePos place) const;

  bool hatch(const ItemStack& egg, Vec3 pos, Player player) const;
  NewWielded place_egg(Use use) const;
  NewWielded throw_spawn_egg(const Use& use);
  NewWielded throw_egg(Use use, std::string_view shown, std::function<void(const Impact&)> on_impact);
  ItemStack tamed_egg(const Mob& mob) const;
  void hand_over(Mob& mob, Player player, const ItemStack& stack) const;

  void heal(Mob& mob, Player feeder) const;
  void complete_feeding(Mob& mob, Player feeder, const Feeding& feeding) const;
  void ask_for_name(const Mob& mob, Player owner);
  void take_name(const FormAnswer& answer);

  std::deque<MobType> mob_types_;
  bool has_kindless_types_ = false;
  /// The mob for which each player was last shown the name form.
  ByName<ObjectRef> being_named_;
};

}  // namespace loam
