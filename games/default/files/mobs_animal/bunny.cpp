/*
 * Registers the bunny, a passive animal that runs from players, and fits its coat to the ground
 * when it spawns. Later clicks go to the shared feed-or-protect handler, with four meals to a full
 * count.
 */
#include "games/default/files/mobs_animal/animals.h"

namespace loam {
namespace {

// Overwrites the base texture by the nodes around the bunny's feet. The tests run from snow to red
// sand to stone and the first match wins, so a bunny between snow and stone turns white. With no
// match it keeps the coat it had.
bool match_coat_to_ground(Mob& bunny) {
  // The centre is one below the bunny's position, so the box takes in the ground and its
  // neighbours.
  const NodePos below = round_to_node(bunny.object.pos().raised(-1));
  const auto is_on = [&](std::initializer_list<std::string_view> nodes) {
    return !bunny.map.find_in(Box::around(below, 1), bunny.types.node_set(nodes)).empty();
  };
  TextureSet& coat = bunny.looks.base_texture;
  if (is_on({"default:snow", "default:snowblock", "default:dirt_with_snow"})) {
    coat = {"mobs_bunny_white.png"};
  } else if (is_on({"default:redsand"})) {
    coat = {"mobs_bunny_brown.png"};
  } else if (is_on({"default:stone", "default:gravel"})) {
    coat = {"mobs_bunny_grey.png"};
  }
  // The coat is only data until show() is called, so this must come after the choice.
  bunny.looks.show();
  return true;
}

}  // namespace

void register_bunny(Mobs& mobs) {
  mobs.register_mob(
      "mobs_animal:bunny",
      {
          .type = MobKind::animal,
          .passive = true,
          .hp_min = 1,
          .hp_max = 4,
          .damage = 5,
          .drops = {{"mobs:rabbit_raw"}, {.name = "mobs:rabbit_hide", .min = 0}},
          .water_damage = 1,
          .mesh = "mobs_bunny.b3d",
          .textures = {{"mobs_bunny_grey.png"}, {"mobs_bunny_brown.png"}, {"mobs_bunny_white.png"}},
          .collisionbox = {{-0.268, -0.5, -0.268}, {0.268, 0.167, 0.268}},
          .stepheight = 0.6,
          .animation = {15, {{"stand", {1, 15}}, {"walk", {16, 24}}, {"punch", {16, 24}}}},
          .jump_height = 5,
          .fear_height = 2,
          .reach = 1,
          .runaway = true,
          .runaway_from = {"player"},
          .follow = {"default:grass"},
          .on_spawn = match_coat_to_ground,
          .on_rightclick = feed_or_protect(4),
      });
  spawn_by_day(mobs, "mobs_animal:bunny", open_ground({"default:dirt", "default:sand", "default:redsand"}),
               10, 20000);
  mobs.register_egg("mobs_animal:bunny", "Bunny egg", "mobs_bunny_evil.png");
}

}  // namespace loam
