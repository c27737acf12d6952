/*
 * Builds the sound tables of the node materials by filling gaps in layers. What the caller gives
 * comes first, then the sounds of the material, then those common to all materials. Each material
 * function passes its own table to of_material, which applies the last two layers in that order.
 * No layer overwrites an entry that is already set, so a caller can replace one sound and keep the
 * rest.
 */
#include "games/default/files/default/sounds.h"

namespace loam {
namespace {

// The loop names each entry it handles, so an entry added to NodeSounds gets no fallback until it
// is listed here too.
void fill_in(NodeSounds& sounds, const NodeSounds& from) {
  for (const auto entry : {&NodeSounds::footstep, &NodeSounds::dig, &NodeSounds::dug, &NodeSounds::place}) {
    if (!(sounds.*entry)) sounds.*entry = from.*entry;
  }
}

NodeSounds of_material(NodeSounds sounds, const NodeSounds& material) {
  // The material must come before the common defaults, because the first value to fill an entry
  // stays. In the other order stone would keep default_dug_node as its dug sound and never receive
  // default_hard_footstep.
  fill_in(sounds, material);
  return node_sound_defaults(sounds);
}

}  // namespace

// There is no common dig sound, so that entry stays unset unless the caller or the material
// provides one.
NodeSounds node_sound_defaults(NodeSounds sounds) {
  fill_in(sounds, {.footstep = NodeSound{""},
                   .dug = NodeSound{"default_dug_node", 0.25},
                   .place = NodeSound{"default_place_node_hard"}});
  return sounds;
}

// Stone names no place sound and ends up with default_place_node_hard from the common table.
NodeSounds node_sound_stone_defaults(NodeSounds sounds) {
  return of_material(std::move(sounds), {.footstep = NodeSound{"default_hard_footstep", 0.3},
                                         .dug = NodeSound{"default_hard_footstep"}});
}

// For dirt with grass the caller's footstep of 0.25 stays, while dug and place come from this
// table.
NodeSounds node_sound_dirt_defaults(NodeSounds sounds) {
  return of_material(std::move(sounds), {.footstep = NodeSound{"default_dirt_footstep", 0.4},
                                         .dug = NodeSound{"default_dirt_footstep"},
                                         .place = NodeSound{"default_place_node"}});
}

NodeSounds node_sound_sand_defaults(NodeSounds sounds) {
  return of_material(std::move(sounds), {.footstep = NodeSound{"default_sand_footstep", 0.12},
                                         .dug = NodeSound{"default_sand_footstep", 0.24},
                                         .place = NodeSound{"default_place_node"}});
}

NodeSounds node_sound_gravel_defaults(NodeSounds sounds) {
  return of_material(std::move(sounds), {.footstep = NodeSound{"default_gravel_footstep", 0.4},
                                         .dug = NodeSound{"default_gravel_footstep"},
                                         .place = NodeSound{"default_place_node"}});
}

// Wood, like stone, takes the hard place sound from the common table.
NodeSounds node_sound_wood_defaults(NodeSounds sounds) {
  return of_material(std::move(sounds), {.footstep = NodeSound{"default_wood_footstep", 0.3},
                                         .dug = NodeSound{"default_wood_footstep"}});
}

NodeSounds node_sound_leaves_defaults(NodeSounds sounds) {
  return of_material(std::move(sounds), {.footstep = NodeSound{"default_grass_footstep", 0.45},
                                         .dug = NodeSound{"default_grass_footstep", 0.7},
                                         .place = NodeSound{"default_place_node"}});
}

// Digging and breaking sound different here: dig repeats the footstep, dug is the shattering.
NodeSounds node_sound_glass_defaults(NodeSounds sounds) {
  return of_material(std::move(sounds), {.footstep = NodeSound{"default_glass_footstep", 0.3},
                                         .dig = NodeSound{"default_glass_footstep", 0.5},
                                         .dug = NodeSound{"default_break_glass"}});
}

// All four entries are given, so the common table adds nothing.
NodeSounds node_sound_metal_defaults(NodeSounds sounds) {
  return of_material(std::move(sounds), {.footstep = NodeSound{"default_metal_footstep", 0.4},
                                         .dig = NodeSound{"default_dig_metal", 0.5},
                                         .dug = NodeSound{"default_dug_metal", 0.5},
                                         .place = NodeSound{"default_place_node_metal", 0.5}});
}

// Only the footstep is special to water; dug and place fall through to the common table.
NodeSounds node_sound_water_defaults(NodeSounds sounds) {
  return of_material(std::move(sounds), {.footstep = NodeSound{"default_water_footstep", 0.2}});
}

NodeSounds node_sound_snow_defaults(NodeSounds sounds) {
  return of_material(std::move(sounds), {.footstep = NodeSound{"default_snow_footstep", 0.2},
                                         .dig = NodeSound{"default_snow_footstep", 0.3},
                                         .dug = NodeSound{"default_snow_footstep", 0.3},
                                         .place = NodeSound{"default_place_node"}});
}

// Wool uses one sound throughout and also leaves nothing for the common table to fill.
NodeSounds node_sound_wool_defaults(NodeSounds sounds) {
  return of_material(std::move(sounds), {.footstep = NodeSound{"default_wool_footstep", 0.4},
                                         .dig = NodeSound{"default_wool_footstep", 0.6},
                                         .dug = NodeSound{"default_wool_footstep", 0.6},
                                         .place = NodeSound{"default_wool_footstep"}});
}

}  // namespace loam
