/*
 * Registers the monsters from a table, where each row pairs a function that builds the definition
 * with the spawn limits and the egg. The constructor walks the table once, registering the mob,
 * its spawn rule and its egg under one name. Skeleton and small spider are built by changing the
 * zombie's and the spider's definitions. A recipe for cobweb is added at the end.
 */
#include "games/default/files/mobs_monster/mobs_monster.h"

#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {
namespace {

// Slow at 0.5 whether walking or running, so both use the same frames. The skeleton copies this
// definition, so a change here reaches it as well.
MobDef zombie() {
  return {
      .type = MobKind::monster,
      .hp_min = 15,
      .hp_max = 25,
      .damage = 2,
      .drops = {{"mobs:rotten_flesh"}, {"mobs:rotten_flesh", 2}, {"mobs:rotten_flesh", 2}},
      .light_damage = 1,
      .mesh = "mobs_zombie.b3d",
      .textures = {{"mobs_zombie.png"}},
      .collisionbox = {{-0.25, -1, -0.3}, {0.25, 0.75, 0.3}},
      .makes_footstep_sound = true,
      .animation = {10, {{"stand", {0, 79}}, {"walk", {168, 188}}, {"run", {168, 188}}}},
      .sounds = {.random = "mobs_zombie.1",
                 .war_cry = "mobs_zombie.3",
                 .attack = "mobs_zombie.2",
                 .damage = "mobs_zombie_hit",
                 .death = "mobs_zombie_death"},
      .walk_velocity = 0.5,
      .run_velocity = 0.5,
      .jump = false,
      .walk_chance = 75,
      .view_range = 15,
      .attack_npcs = true,
      .group_attack = true,
  };
}

// Only the random sound is replaced; the other sounds, the mesh, the speed and the damage from
// light stay those of the zombie.
MobDef skeleton() {
  MobDef def = zombie();
  def.hp_min = 10;
  def.hp_max = 15;
  def.damage = 1;
  def.drops = {{"default:bone", 2}, {"default:bone", 2}};
  def.textures = {{"mobs_skeleton.png"}};
  def.sounds.random = "mobs_skeleton";
  return def;
}

// Does not float, and water costs it 5, so a spider with 15 health lasts three such hits.
MobDef spider() {
  return {
      .type = MobKind::monster,
      .docile_by_day = true,
      .hp_min = 15,
      .hp_max = 20,
      .damage = 2,
      .drops = {{"farming:string"}, {"farming:string", 2}},
      .water_damage = 5,
      .mesh = "mobs_spider.b3d",
      .textures = {{"mobs_spider.png"}, {"mobs_spider_grey.png"}, {"mobs_spider_orange.png"}},
      .collisionbox = {{-0.8, -0.5, -0.8}, {0.8, 0, 0.8}},
      .animation = {15, {{"stand", {0, 0}}, {"walk", {1, 21}}, {"run", {1, 21}}, {"punch", {25, 45}}}},
      .sounds = {.random = "mobs_spider", .attack = "mobs_spider"},
      .run_velocity = 3,
      .floats = false,
      .view_range = 15,
      .group_attack = true,
  };
}

/// An animal, so it only fights back, and it stays in peaceful mode.
MobDef small_spider() {
  MobDef def = spider();
  def.type = MobKind::animal;
  // Switched off because the copy brings it along, and it has no place on an animal.
  def.docile_by_day = false;
  def.hp_min = 5;
  def.hp_max = 10;
  def.damage = 1;
  def.drops = {{"farming:string"}};
  // The mesh is shrunk here, but the collision box does not follow it and needs its own smaller
  // values. Damage from water stays at 5, which is all the health the weakest one has.
  def.visual_size = {0.3, 0.3};
  def.collisionbox = {{-0.3, -0.15, -0.3}, {0.3, 0.05, 0.3}};
  def.view_range = 10;
  return def;
}

// One row of the table. It holds a plain function pointer and views of literals, so the table can
// be constexpr while the definition itself is built at registration. The last member has a
// default, which only the zombie's row overrides.
struct Monster {
  std::string_view name;
  MobDef (*def)();
  int max_light;
  double chance;
  bool on_snowblock;
  std::string_view egg, egg_image;
  bool egg_shaped = true;
};

// clang-format off
constexpr Monster monsters[] = {
    {"skeleton",     skeleton,     10, 15000, true,  "Skeleton egg",     "mobs_chicken_egg.png^default_bone.png"},
    {"spider",       spider,       12, 20000, false, "Spider egg",       "mobs_chicken_egg.png^mobs_cobweb.png"},
    {"small_spider", small_spider, 15, 20000, false, "Small Spider egg", "mobs_chicken_egg.png^mobs_cobweb.png"},
    {"zombie",       zombie,       10, 15000, true,  "Zombie Head",      "zombie_head.png", false},
};
// clang-format on

constexpr int deepest_spawn = -64;

// The flag adds snow blocks for skeletons and zombies. Snowy dirt is in the common list, so
// spiders are not kept off snowy land altogether.
std::vector<std::string> haunts_of(const Monster& monster) {
  std::vector<std::string> nodes = {"default:dirt",
                                    "default:sandstone",
                                    "default:sand",
                                    "default:redsand",
                                    "default:stone",
                                    "default:dirt_with_snow",
                                    "default:dirt_with_grass",
                                    "default:dirt_with_dry_grass",
                                    "default:cobble",
                                    "default:mossycobble"};
  if (monster.on_snowblock) nodes.emplace_back("default:snowblock");
  return nodes;
}

}  // namespace

// The name built here ties the mob, its spawn rule and its egg together, so all three must use the
// same one. No monster appears below deepest_spawn.
MobsMonster::MobsMonster(Builtin& builtin, Mobs& mobs) {
  for (const Monster& monster : monsters) {
    const std::string name = cat("mobs_monster:", monster.name);
    mobs.register_mob(name, monster.def());
    mobs.spawn({.name = name,
                .nodes = haunts_of(monster),
                .max_light = monster.max_light,
                .chance = monster.chance,
                .min_height = deepest_spawn});
    mobs.register_egg(name, monster.egg, monster.egg_image, monster.egg_shaped);
  }

  // One row of three strings, used three times: nine strings make a cobweb.
  const std::vector<std::string> strings(3, "farming:string");
  builtin.engine.recipes.add_shaped({"mobs:cobweb", {strings, strings, strings}});
}

}  // namespace loam
