// What a village is made of.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/mapgen/structure.h"

namespace loam {

struct BuildingKind {
  std::string_view name;
  /// Its template, in this module's `schematics` folder.
  std::string_view mts;
  /// Along x and z before it is turned, and upwards.
  int hwidth, hdepth, hheight;
  /// No other building's corner lies nearer to its own.
  int hsize;
  /// Its greatest share of a village's buildings.
  double max_num;
  /// Whether its cobble is replaced by a wall material.
  bool rplc;
};

// clang-format off
inline constexpr std::array<BuildingKind, 7> schematic_table = {{
    {"townhall",   "townhall.mts",   10, 11, 12, 15, 0,     false},
    {"well",       "well.mts",       5,  5,  13, 11, 0.045, false},
    {"hut",        "hut.mts",        7,  7,  13, 11, 0.9,   true},
    {"garden",     "garden.mts",     7,  7,  13, 11, 0.1,   false},
    {"lamp",       "lamp.mts",       3,  3,  13, 10, 0.1,   false},
    {"tower",      "tower.mts",      7,  7,  13, 11, 0.055, false},
    {"blacksmith", "blacksmith.mts", 7,  7,  13, 11, 0.050, false},
}};
// clang-format on

/// Pine is listed twice, and so twice as likely.
inline constexpr std::string_view wallmaterial[] = {
    "default:junglewood",         "default:pine_wood",  "default:wood",   "default:pine_wood",
    "default:acacia_wood",        "default:stonebrick", "default:cobble", "default:redsandstone",
    "default:redsandstonesmooth", "default:sandstone",
};

struct PlannedBuilding {
  const BuildingKind* kind;
  /// Its corner with the smallest x and z, in the ground.
  NodePos pos;
  Rotation rotat;
  std::string surface_mat;
};

}  // namespace loam
