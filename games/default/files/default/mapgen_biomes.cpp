/*
 * Holds the biomes as a table and hands its rows to the engine, one `register_biome` call for
 * each. The rows use short node names and plain layers. On the way out `full_name` puts "default:"
 * before a name and `full_layer` does the same for a name with its depth. The engine chooses among
 * the biomes whose heights include a place, and takes the one whose heat and humidity lie closest
 * to those of the place.
 */
#include "games/default/files/default/mapgen.h"

namespace loam {
namespace {

// A node and how many nodes deep it lies. A layer written `{}` has no node and depth 0, and is
// passed on like that.
struct Layer {
  std::string_view node;
  int depth = 0;
};

/// Nodes go without their "default:". The biomes of one climate stack by height: land, shore, ocean.
struct BiomeRow {
  // The decorations pick their biomes by these names. A biome renamed here must be renamed there
  // too, or its trees and plants stay away.
  std::string_view name;
  // Rows with equal pairs form one climate, and between them the height alone decides. Moving a
  // pair in just one row would pull the stack apart: its shore could then turn up beside another
  // climate's land.
  double heat, humidity;
  // Both ends belong to the range. Tundra shows how a stack closes without gap or overlap: ocean
  // -64 to -4, beach -3 to 1, tundra 2 to 46, highland from 47 up. To shift one border, change
  // both rows that meet there.
  HeightRange heights;
  Layer top, filler, riverbed;
  // Columns at the end of a row may be left out and are then empty. One in the middle must be
  // written as "" or {}, because the values are matched by position.
  std::string_view stone, dust;
  Layer water_top;
  std::string_view river_water;
};

// Short for the table below, where it marks a biome without an upper end. The row "underground"
// uses it negated as its lower end. That row reaches up to -113, while the savanna and rainforest
// oceans go down to -255, so between these heights heat and humidity decide.
constexpr int top = map_limit;

// clang-format off
constexpr BiomeRow biomes[] = {
    {"icesheet",                0,  73, {-8, top},    {"snowblock", 1},           {"snowblock", 3}, {"gravel", 2},  "ice",          "snowblock", {"ice", 10}, "ice"},
    {"icesheet_ocean",          0,  73, {-64, -9},    {"sand", 1},                {"sand", 3},      {},             "",             "snowblock", {"ice", 10}},
    {"tundra_highland",         0,  40, {47, top},    {},                         {},               {"gravel", 2},  "",             "snow"},
    {"tundra",                  0,  40, {2, 46},      {"dirt_with_snow", 1},      {"dirt", 1},      {"gravel", 2}},
    {"tundra_beach",            0,  40, {-3, 1},      {"gravel", 1},              {"gravel", 2},    {"gravel", 2}},
    {"tundra_ocean",            0,  40, {-64, -4},    {"sand", 1},                {"sand", 3},      {"gravel", 2}},
    {"taiga",                   25, 70, {4, top},     {"dirt_with_snow", 1},      {"dirt", 3},      {"sand", 2},    "",             "snow"},
    {"taiga_ocean",             25, 70, {-60, 3},     {"sand", 1},                {"sand", 3},      {"sand", 2},    "",             "snow"},
    {"snowy_grassland",         20, 35, {4, top},     {"dirt_with_snow", 1},      {"dirt", 1},      {"sand", 2},    "",             "snow"},
    {"snowy_grassland_ocean",   20, 35, {-64, 3},     {"sand", 1},                {"sand", 3},      {"sand", 2},    "",             "snow"},
    {"grassland",               50, 35, {6, top},     {"dirt_with_grass", 1},     {"dirt", 1},      {"sand", 2}},
    {"grassland_dunes",         50, 35, {4, 5},       {"sand", 1},                {"sand", 2},      {"sand", 2}},
    {"grassland_ocean",         50, 35, {-64, 3},     {"sand", 1},                {"sand", 3},      {"sand", 2}},
    {"coniferous_forest",       45, 70, {6, top},     {"dirt_with_grass", 1},     {"dirt", 3},      {"sand", 2}},
    {"coniferous_forest_dunes", 45, 70, {4, 5},       {"sand", 1},                {"sand", 3},      {"sand", 2}},
    {"coniferous_forest_ocean", 45, 70, {-64, 3},     {"sand", 1},                {"sand", 3},      {"sand", 2}},
    {"deciduous_forest",        60, 68, {1, top},     {"dirt_with_grass", 1},     {"dirt", 3},      {"sand", 2}},
    {"deciduous_forest_shore",  60, 68, {-1, 0},      {"dirt", 1},                {"dirt", 3},      {"sand", 2}},
    {"deciduous_forest_ocean",  60, 68, {-64, -2},    {"sand", 1},                {"sand", 3},      {"sand", 2}},
    {"desert",                  92, 16, {4, top},     {"sand", 1},                {"sand", 1},      {"sand", 2},    "sandstone"},
    {"desert_ocean",            92, 16, {-64, 3},     {"sand", 1},                {"sand", 3},      {"redsand", 2}, "redsandstone"},
    {"sandstone_desert",        60, 0,  {4, top},     {"sand", 1},                {"sand", 1},      {"sand", 2},    "sandstone"},
    {"sandstone_desert_ocean",  60, 0,  {-64, 3},     {"sand", 1},                {"sand", 3},      {"sand", 2},    "sandstone"},
    {"savanna",                 89, 42, {1, top},     {"dirt_with_dry_grass", 1}, {"dirt", 1},      {"sand", 2}},
    {"savanna_shore",           89, 42, {-1, 0},      {"dirt", 1},                {"dirt", 3},      {"sand", 2}},
    {"savanna_ocean",           89, 42, {-255, -2},   {"sand", 1},                {"sand", 3},      {"sand", 2}},
    {"rainforest",              86, 65, {1, top},     {"dirt_with_grass", 1},     {"dirt", 3},      {"sand", 2}},
    {"rainforest_swamp",        86, 65, {-1, 0},      {"dirt", 1},                {"dirt", 3},      {"sand", 2}},
    {"rainforest_ocean",        86, 65, {-255, -2},   {"sand", 1},                {"sand", 3},      {"sand", 2}},
    {"underground",             50, 50, {-top, -113}},
};
// clang-format on

std::string full_name(std::string_view node) { return node.empty() ? "" : cat("default:", node); }
// For example, {"dirt", 3} becomes {"default:dirt", 3}. An empty name stays empty and does not
// turn into a bare "default:".
BiomeLayer full_layer(Layer layer) { return {full_name(layer.node), layer.depth}; }

}  // namespace

void DefaultMapgen::register_biomes() {
  for (const BiomeRow& row : biomes) {
    // Here the fields are matched by name, so their order may differ from the columns of the
    // table. The strings are built anew, as the rows hold only views of text.
    builtin.register_biome({
        .name = std::string(row.name),
        .dust = full_name(row.dust),
        .top = full_layer(row.top),
        .filler = full_layer(row.filler),
        .stone = full_name(row.stone),
        .water_top = full_layer(row.water_top),
        .river_water = full_name(row.river_water),
        .riverbed = full_layer(row.riverbed),
        .heights = row.heights,
        .heat = row.heat,
        .humidity = row.humidity,
    });
  }
}

}  // namespace loam
