/*
 * Registers the wolf and the dog, and turns the one into the other. Two meals make a grown wolf
 * into a dog that follows its feeder, and the dog's own handler then takes food and orders. The
 * dog has an egg but no natural spawn, so it comes from a wolf or an egg.
 */
#include "games/default/files/mobs_animal/animals.h"

namespace loam {
namespace {

// The dog is added before the wolf is removed, so if it cannot be added the wolf simply stays.
void become_dog(Mob& wolf, Player player) {
  Mob* dog = wolf.mobs.add_mob(wolf.object.pos(), "mobs_animal:dog");
  if (!dog) return;
  // Owned, but not tame until it has had its own meals.
  dog->owner = player.name();
  dog->order = MobOrder::follow;
  dog->following.leader = player;
  wolf.object.remove();
}

// The meal count is read after feed_tame: a count of 0 following an accepted meal is taken to mean
// that the second meal has just completed it.
void handle_wolf(Mob& wolf, Player player) {
  // A cub eats without counting its meals, and only grows by them.
  if (wolf.mobs.feed_tame(wolf, player, {.count = 2, .breeds = false}) && wolf.breeding.food == 0 &&
      !wolf.breeding.child) {
    become_dog(wolf, player);
  }
}

// A dog cannot jump, so while it follows its step height is 1.1, enough to climb a full node. Any
// other order puts it back to 0.6.
void handle_dog(Mob& dog, Player player) {
  if (!dog.mobs.feed_tame(dog, player, {6}) && take_orders(dog, player, 2)) {
    dog.movement.set_stepheight(dog.order == MobOrder::follow ? 1.1 : 0.6);
  }
}

MobDef wolf() {
  return {
      .type = MobKind::animal,
      .hp_min = 8,
      .hp_max = 10,
      .damage = 2,
      .fall_damage = 3,
      .mesh = "mobs_wolf.x",
      .textures = {{"mobs_wolf.png"}},
      .collisionbox = {{-0.4, -0.01, -0.4}, {0.4, 1, 0.4}},
      .makes_footstep_sound = true,
      .animation = {20,
                    {{"stand", {10, 20}}, {"walk", {75, 100}}, {"run", {100, 130}}, {"punch", {135, 155}}}},
      .sounds = {.war_cry = "mobs_wolf_attack", .death = "mobs_wolf_attack"},
      .walk_velocity = 2,
      .run_velocity = 3,
      .jump = false,
      .fear_height = 4,
      .walk_chance = 75,
      .pathfinding = Pathfinding::search,
      .view_range = 7,
      .group_attack = true,
      .follow = {"mobs:meat_raw"},
      .on_rightclick = handle_wolf,
  };
}

// Starts from the wolf's definition, so a change there, to its food or mesh for example, reaches
// the dog too unless it is overwritten here.
MobDef dog() {
  MobDef def = wolf();
  def.type = MobKind::npc;
  def.hp_min = 15;
  def.hp_max = 25;
  def.damage = 4;
  def.fall_damage = 5;
  def.textures = {{"mobs_dog.png"}};
  def.run_velocity = 4;
  def.view_range = 15;
  def.attack_monsters = true;
  def.on_rightclick = handle_dog;
  return def;
}

}  // namespace

void register_wolf_and_dog(Mobs& mobs) {
  mobs.register_mob("mobs_animal:wolf", wolf());
  spawn_by_day(mobs, "mobs_animal:wolf", open_ground(), 0, 20000);
  mobs.register_egg("mobs_animal:wolf", "Wolf's egg", "wool_grey.png");

  mobs.register_mob("mobs_animal:dog", dog());
  mobs.register_egg("mobs_animal:dog", "Dog Egg", "wool_brown.png");
}

}  // namespace loam
