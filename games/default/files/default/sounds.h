// The sound tables of the materials. Each builder fills in what the given table leaves out:
//
//     .sounds = node_sound_dirt_defaults({.footstep = NodeSound{"default_grass_footstep", 0.25}})
#pragma once

#include "engine/items/item_def.h"

namespace loam {

/// What every material falls back on.
NodeSounds node_sound_defaults(NodeSounds sounds = {});

NodeSounds node_sound_stone_defaults(NodeSounds sounds = {});
NodeSounds node_sound_dirt_defaults(NodeSounds sounds = {});
NodeSounds node_sound_sand_defaults(NodeSounds sounds = {});
NodeSounds node_sound_gravel_defaults(NodeSounds sounds = {});
NodeSounds node_sound_wood_defaults(NodeSounds sounds = {});
NodeSounds node_sound_leaves_defaults(NodeSounds sounds = {});
NodeSounds node_sound_glass_defaults(NodeSounds sounds = {});
NodeSounds node_sound_metal_defaults(NodeSounds sounds = {});
NodeSounds node_sound_water_defaults(NodeSounds sounds = {});
NodeSounds node_sound_snow_defaults(NodeSounds sounds = {});
NodeSounds node_sound_wool_defaults(NodeSounds sounds = {});

}  // namespace loam
