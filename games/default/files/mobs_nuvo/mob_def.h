// What a kind of creature is. Lengths are in nodes, speeds in nodes a second, times in seconds.
// A "pass" is one run of a mob's behaviour: once a second, or every step while it attacks.
#pragma once

#include "builtin/game/services.h"

namespace loam {

class Mob;

/// Only monsters go for players unprovoked. An npc never expires and is never removed for being far away.
enum class MobKind { none, animal, monster, npc };
/// An npc that is told to follow needs no food to follow its owner. One told to stand still turns and
/// strikes.
enum class MobOrder { free, follow, stand };
/// Melee, ranged, both, or a fuse and a blast.
enum class AttackType { dogfight, shoot, dogshoot, explode };
enum class DogshootMode { by_distance, shooting, melee };
enum class Pathfinding { none, search, dig_and_build };

using TextureSet = std::vector<std::string>;

struct MobDrop {
  std::string name;
  /// One time in this many.
  int chance = 1;
  /// An entry whose `min` is 0 drops only for a kill by a player.
  int min = 1;
  int max = 1;
};

/// What a punch with that item, or with "all", does in place of its damage. Below 0 it heals.
struct Immunity {
  std::string item;
  double damage = 0;
};

struct MobSounds {
  std::string random, war_cry, attack, shoot_attack, damage, death, jump, fuse, explode;
  double distance = 10;
};

/// The framework plays "stand", "walk", "run", "jump", "fly", "punch", "shoot" and "die".
/// "walk1" to "walk4" are variants of "walk", drawn at random.
struct MobClip {
  std::string name;
  FrameRange frames;
  std::optional<double> speed;
  bool loop = true;
};

struct MobAnimations {
  const MobClip* find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &MobClip::name);
    return found == clips.end() ? nullptr : &*found;
  }

  double speed_normal = 15;
  std::vector<MobClip> clips;
};

/// Once in `chance` passes the mob heads for one of these nodes.
struct StayNear {
  std::vector<std::string> nodes;
  int chance = 10;
};

/// A node that the mob eats or tramples, `offset` above its position.
struct NodeReplacement {
  std::vector<std::string> what;
  std::string with;
  double offset = 0;
};

/// A mob's answer to an explosion.
struct BlastAnswer {
  bool remove = false;
  bool knock_back = true;
  std::vector<ItemStack> drops;
};

struct MobDef {
  /// A mob with at least this much life left stays for good.
  static constexpr double everlasting = 20000;
  static constexpr std::size_t most_counters = 4;

  MobKind type = MobKind::none;
  std::string owner;
  MobOrder order = MobOrder::free;
  /// Never chooses a target and never strikes back.
  bool passive = false;
  bool docile_by_day = false;
  std::optional<double> lifetimer;

  // Health and death.
  double hp_min = 5, hp_max = 10;
  /// The percentage of "fleshy" damage that it takes.
  int armor = 100;
  double damage = 0;
  std::vector<Immunity> immune_to;
  bool knock_back = true;
  int blood_amount = 5;
  /// One is drawn for each hit.
  std::vector<std::string> blood_texture = {"mobs_blood.png"};
  std::vector<MobDrop> drops;
  /// In place of `drops`, for loot that depends on where the mob dies.
  std::function<std::vector<MobDrop>(Vec3)> drops_at;
  double light_damage = 0;
  int light_damage_min = 12, light_damage_max = 15;
  double water_damage = 0;
  double lava_damage = 5;
  /// A switch, not a factor: falls hurt only when it is exactly 1.
  int fall_damage = 1;
  /// Both the pull on a falling mob and the speed at which the pull ends; below -2.
  double fall_speed = -10;

  // Looks and body.
  Visual visual = Visual::mesh;
  std::string mesh;
  /// Each new mob draws one set.
  std::vector<TextureSet> textures;
  TextureSet child_texture;
  /// The looks of a mob whose product has been taken.
  TextureSet gotten_texture;
  std::string gotten_mesh;
  Vec2 visual_size{1, 1};
  Aabb collisionbox = Aabb::cube(0.25);
  std::optional<Aabb> selectionbox;
  /// Degrees by which the model is turned against its heading.
  double rotate = 0;
  /// The older way to say `.rotate = 90` is "side".
  std::string drawtype;
  bool makes_footstep_sound = false;
  double stepheight = 1.1;
  MobAnimations animation;
  std::string nametag;
  MobSounds sounds;

  // Movement.
  double walk_velocity = 1, run_velocity = 2;
  bool jump = true;
  double jump_height = 4;
  /// Flies or swims in the nodes of `fly_in`, and neither falls nor jumps.
  bool fly = false;
  std::vector<std::string> fly_in = {"air"};
  bool floats = true;
  /// The depth of a drop that it will not walk over; 0 for none.
  int fear_height = 0;
  /// Percentages, for each pass, of setting out and of stopping.
  int walk_chance = 50, stand_chance = 30;
  bool pushable = false;
  std::optional<StayNear> stay_near;
  Pathfinding pathfinding = Pathfinding::none;

  // Targets and attacks.
  double view_range = 5;
  double reach = 2;
  /// The percentage of passes in which a target is left alone.
  int attack_chance = 5;
  AttackType attack_type = AttackType::dogfight;
  bool attack_players = true, attack_animals = false, attack_monsters = false, attack_npcs = false;
  /// If any are listed, only these entity types, and "player", can be targets.
  std::vector<std::string> specific_attack;
  /// Joins in when another mob of its type is punched.
  bool group_attack = false;
  /// Attacks the mob that its owner punches.
  bool owner_loyal = false;
  /// Flees from whoever punches it.
  bool runaway = false;
  /// The entity types, and "player", that it flees from on sight.
  std::vector<std::string> runaway_from;
  /// The items that draw it to a player, and that it eats.
  std::vector<std::string> follow;
  double explosion_radius = 1;
  /// Twice `explosion_radius` when absent.
  std::optional<double> explosion_damage_radius;
  double explosion_timer = 3;
  bool allow_fuse_reset = true;
  bool stop_to_explode = true;
  /// An entity type, as a rule of a class derived from `MobArrow`.
  std::string arrow;
  /// Without it the mob never shoots.
  std::optional<double> shoot_interval;
  double shoot_offset = 0;
  DogshootMode dogshoot_switch = DogshootMode::by_distance;
  /// How long it shoots, and how long it then fights; as long again when absent.
  double dogshoot_count_max = 5;
  std::optional<double> dogshoot_count2_max;

  // Grazing: about once in `replace_rate` seconds one entry is tried.
  int replace_rate = 0;
  std::vector<NodeReplacement> replace_what;

  /// Names of numbers that the creature's own handlers keep in each mob, at most `most_counters`; the
  /// handlers reach them by their places in the list (`Mob::counter`), and the saved text by their names.
  std::vector<std::string> counters;

  // Handlers. False from one that is asked first cancels what would follow.
  /// At every activation, until it has once given true.
  std::function<bool(Mob&)> on_spawn;
  std::function<void(Mob&, std::string_view saved, double seconds_unloaded)> after_activate;
  /// Every step, before the mob's behaviour.
  std::function<bool(Mob&, double dtime)> do_custom;
  std::function<bool(Mob&, const Punch&)> do_punch;
  /// In place of the melee strike.
  std::function<void(Mob&, Vec3 aim)> custom_attack;
  /// In place of the "die" animation.
  std::function<void(Mob&, Vec3 pos)> on_die;
  /// In place of the hearts at a birth. The mate may be gone by then.
  std::function<bool(Mob&, ObjectRef mate)> on_breed;
  /// In place of the hop of a mob that has grown up.
  std::function<void(Mob&)> on_grown;
  std::function<bool(Mob&, NodePos, const NodeReplacement&)> on_replace;
  std::function<void(Mob&, Player)> on_rightclick;
  std::function<BlastAnswer(Mob&, int damage)> on_blast;
};

/// A registered definition, scaled to the difficulty and with its node names resolved. All its mobs share it.
struct MobType {
  /// The name without the module.
  std::string_view short_name() const { return std::string_view(name).substr(name.find(':') + 1); }

  std::string name;
  MobDef def;
  /// Radians.
  double rotate;
  const NodeSet& medium;
  const NodeSet& favourite_nodes;
  /// What it steers clear of; null when neither water nor lava hurts it.
  const NodeSet* hazards;
  /// One for each entry of `replace_what`.
  std::vector<const NodeSet*> replaceable;
};

/// What a ranged attack launches.
class MobArrow : public Entity {
 public:
  double velocity = 1;
  /// 1 once a mob has launched it.
  int switch_ = 0;
  /// The id of the shooter's object.
  std::string owner_id;
};

inline bool lists(const std::vector<std::string>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace loam
