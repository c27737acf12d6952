/*
 * Registers the cow and its milking. The flag gotten links the handlers: milking sets it, and a
 * full count of meals or enough grazing clears it, so a cow gives one bucket between feedings.
 */
#include "games/default/files/mobs_animal/animals.h"

namespace loam {
namespace {

// A calf gives nothing and says nothing, while a milked cow answers by chat. In both cases the
// empty bucket stays in the player's hand.
void milk(Mob& cow, Player player) {
  if (cow.breeding.child) return;
  if (cow.gotten) return cow.engine.chat_send_player(player.name(), "Cow already milked!");
  // The empty bucket goes first, so a last one leaves its slot free before the milk is handed
  // over.
  cow.mobs.take_one_wielded(player);
  cow.builtin.give_or_drop(player, "mobs:bucket_milk", cow.object.pos().raised(0.5));
  cow.gotten = true;
}

// One click has one use: food is tried first, then protection, and the bucket is looked at only
// when both have answered false.
void tend_cow(Mob& cow, Player player) {
  if (cow.mobs.feed_tame(cow, player, {8})) {
    if (is_well_fed(cow)) cow.gotten = false;
  } else if (!cow.mobs.protect(cow, player) && player.wielded_item().name() == "bucket:bucket_empty") {
    milk(cow, player);
  }
}

// Called when the cow replaces a grass node. It returns true whether or not this mouthful brought
// the milk back.
bool eat_grass(Mob& cow, NodePos, const NodeReplacement&) {
  if (graze(cow)) cow.gotten = false;
  return true;
}

}  // namespace

void register_cow(Mobs& mobs) {
  mobs.register_mob(
      "mobs_animal:cow",
      {
          .type = MobKind::animal,
          .hp_min = 8,
          .hp_max = 12,
          .damage = 2,
          .drops = {{"mobs:meat_raw"},
                    {"mobs:meat_raw", 2},
                    {"mobs:meat_raw", 2},
                    {"mobs:leather", 2},
                    {"mobs:leather", 2}},
          .mesh = "mobs_cow.b3d",
          .textures = {{"mobs_cow.png"}, {"mobs_cow2.png"}, {"mobs_cow3.png"}},
          .collisionbox = {{-0.9, -0.01, -0.9}, {0.9, 1.65, 0.9}},
          .makes_footstep_sound = true,
          .animation = {15,
                        {{"stand", {0, 30}}, {"walk", {35, 65}}, {"run", {105, 135}}, {"punch", {70, 100}}}},
          .sounds = {.random = "mobs_cow", .attack = "mobs_cow"},
          .run_velocity = 3,
          .fear_height = 2,
          .view_range = 10,
          .follow = {"farming:wheat", "default:grass"},
          .replace_rate = 10,
          .replace_what = {{{"group:grass"}, "air", 0}, {{"default:dirt_with_grass"}, "default:dirt", -1}},
          .on_replace = eat_grass,
          .on_rightclick = tend_cow,
      });
  spawn_by_day(mobs, "mobs_animal:cow", open_ground({"default:dirt_with_snow"}), 5, 20000);
  mobs.register_egg("mobs_animal:cow", "Cow", "mobs_cow_egg.png");
}

}  // namespace loam
