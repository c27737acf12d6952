/*
 * Registers the trees, logs and small plants that the generators scatter over the ground. Trees
 * and logs are rows of `timber`, which `decoration_of` turns into definitions, each with a
 * schematic. The small plants are written out as definitions, in one list for v6 and one for the
 * other generators. How dense a thing grows comes from a fixed ratio or from a noise, and things
 * that use the same noise function share its seed and so its pattern.
 */
#include "games/default/files/default/mapgen.h"
#include "games/default/schematics.h"

namespace loam {
namespace {

constexpr const char* dirt = "default:dirt";
constexpr const char* grassy = "default:dirt_with_grass";
constexpr const char* snowy = "default:dirt_with_snow";
constexpr const char* dry = "default:dirt_with_dry_grass";
constexpr const char* sand = "default:sand";
constexpr const char* redsand = "default:redsand";

// The size of the patches: those of v6 are half as wide as the others.
constexpr double v6_spread = 100, spread = 200;

// The values are offset, scale, spread, seed, octaves and persistence. The density is offset plus
// scale times noise, and below zero nothing grows. So reeds need a noise above 0.3 / 0.7, about
// 0.43, and stand in scattered patches.
constexpr NoiseDef reed_noise(double size) { return {-0.3, 0.7, size, 354, 3, 0.7}; }
// With -0.0003 and 0.0009 cacti start where the noise passes 1/3, with the -0.012 and 0.024 of v6
// at 1/2.
constexpr NoiseDef cactus_noise(double offset, double scale, double size) {
  return {offset, scale, size, 230, 3, 0.6};
}
// With 0.15 for both offset and scale the density stays above zero until the noise falls to -1, so
// grass is widespread. With offset 0 the shrubs keep to the places where the noise is positive.
constexpr NoiseDef grass_noise(double offset, double scale, double size) {
  return {offset, scale, size, 329, 3, 0.6};
}
/// All trees share it, so those with opposite scales take turns.
constexpr NoiseDef forest_noise(double offset, double scale) { return {offset, scale, 250, 2, 3, 0.66}; }

// The ground nodes a thing may stand on and the biomes it grows in.
struct Habitat {
  std::vector<std::string> ground, biomes;
};

/// A fill ratio, or a noise.
using Density = std::variant<double, NoiseDef>;

struct Timber {
  std::string_view name;
  // Refers to one of the constants below, which must therefore stand above the table: within a
  // file they are built from top to bottom.
  const Habitat& habitat;
  // At a noise of 0.5, `forest_noise(0.010, 0.048)` gives 0.034 and `forest_noise(0.010, -0.048)`
  // gives -0.014, so tall pines grow there and small ones do not. At -0.5 it is the other way
  // round.
  Density density;
  int lowest;
  Centring centring;
  Rotation rotation;
  /// How many nodes of its ground must lie around it.
  int footing = 0;
  int offset_y = 0;
};

const Habitat deciduous{{grassy}, {"deciduous_forest"}};
const Habitat jungle{{grassy, dirt}, {"rainforest", "rainforest_swamp"}};
// The game registers no floatland biome. That name takes effect only if a module adds the biome.
const Habitat conifers{{snowy, grassy}, {"taiga", "coniferous_forest", "floatland_coniferous_forest"}};
const Habitat savanna{{dry}, {"savanna"}};

// A tree is centred on its trunk in both directions, a log only along x.
constexpr Centring standing = Centring::x_and_z, lying = Centring::x;

// clang-format off
const Timber timber[] = {
    {"apple_tree",      deciduous, forest_noise(0.024, 0.015),   1,  standing, Rotation::random},
    {"apple_log",       deciduous, forest_noise(0.0012, 0.0007), 1,  lying,    Rotation::random, 8},
    {"jungle_tree",     jungle,    0.1,                          -1, standing, Rotation::random},
    {"jungle_log",      jungle,    0.005,                        1,  lying,    Rotation::random},
    {"pine_tree",       conifers,  forest_noise(0.010, 0.048),   4,  standing, Rotation::none},
    {"small_pine_tree", conifers,  forest_noise(0.010, -0.048),  4,  standing, Rotation::none},
    {"pine_log",        conifers,  0.0018,                       4,  lying,    Rotation::random, 8},
    {"acacia_tree",     savanna,   forest_noise(0, 0.002),       1,  standing, Rotation::random},
    {"acacia_log",      savanna,   forest_noise(0, 0.001),       1,  lying,    Rotation::random, 1},
    {"birch_tree",      deciduous, forest_noise(0, -0.015),      1,  standing, Rotation::none},
    {"birch_log",       deciduous, forest_noise(0, -0.0008),     1,  lying,    Rotation::random, 1, 1},
};
// clang-format on

DecorationDef decoration_of(const Timber& row) {
  // Reads the schematic from disk, so it runs at registration and not while the table is built.
  DecorationDef def{
      .name = cat("default:", row.name),
      .ground = row.habitat.ground,
      .biomes = row.habitat.biomes,
      .heights = {.min = row.lowest},
      .structure = load_schematic("default", cat(row.name, ".mts")),
      .centring = row.centring,
      .rotation = row.rotation,
      .offset_y = row.offset_y,
  };
  // Sets either the noise or the fill ratio, never both.
  if (const auto* noise = std::get_if<NoiseDef>(&row.density)) {
    def.noise = *noise;
  } else {
    // A fixed ratio is the same everywhere, so one square for the whole chunk is enough.
    def.square_side = chunk_size;
    def.fill_ratio = std::get<double>(row.density);
  }
  // With a footing of 0 the neighbours stay unset and no such condition applies. The 8 of the
  // apple log asks for its ground all around, so it does not hang over an edge.
  if (row.footing > 0) {
    def.neighbours = row.habitat.ground;
    def.min_neighbours = row.footing;
  }
  return def;
}

// Both cactus rows use the same noise, so large and small cacti share their patches.
std::vector<DecorationDef> plants() {
  return {
      {.ground = {sand, redsand},
       .noise = cactus_noise(-0.0003, 0.0009, spread),
       .biomes = {"desert"},
       .heights = {.min = 4},
       .structure = load_schematic("default", "large_cactus.mts"),
       .centring = Centring::x_and_z,
       .rotation = Rotation::random},
      {.ground = {sand, redsand},
       .noise = cactus_noise(-0.0003, 0.0009, spread),
       .biomes = {"desert"},
       .heights = {.min = 4},
       .node = "default:cactus",
       .height = 2,
       .height_max = 5},
      {.ground = {dirt},
       .noise = reed_noise(spread),
       .biomes = {"deciduous_forest_shore", "savanna_shore", "rainforest_swamp"},
       .heights = {0, 0},
       .structure = load_schematic("default", "papyrus.mts")},
      {.ground = {grassy, sand},
       .noise = grass_noise(0.15, 0.15, spread),
       .biomes = {"grassland", "deciduous_forest", "coniferous_forest", "coniferous_forest_dunes",
                  "floatland_grassland"},
       .heights = {.min = 1},
       .node = "default:grass"},
      {.ground = {dry},
       .noise = grass_noise(0.15, 0.15, spread),
       .biomes = {"savanna"},
       .heights = {.min = 1},
       .node = "default:dry_grass"},
      {.ground = {grassy},
       .square_side = chunk_size,
       .fill_ratio = 0.1,
       .biomes = {"rainforest"},
       .heights = {.min = 1},
       .node = "default:junglegrass"},
      {.ground = {sand, redsand, snowy},
       .noise = grass_noise(0, 0.02, spread),
       .biomes = {"desert", "tundra"},
       .heights = {.min = 2},
       .node = "default:dry_shrub"},
  };
}

// These rows name no biomes, because none are registered for v6. Ground and height alone keep the
// plants in place.
std::vector<DecorationDef> v6_plants() {
  constexpr HeightRange lowlands{1, 30};
  return {
      {.ground = {grassy},
       .noise = reed_noise(v6_spread),
       .heights = {1, 1},
       .node = "default:sugarcane",
       .height = 2,
       .height_max = 4,
       .neighbours = {"default:water_source"}},
      {.ground = {redsand},
       .noise = cactus_noise(-0.012, 0.024, v6_spread),
       .heights = lowlands,
       .node = "default:cactus",
       .height = 3,
       .height_max = 4},
      {.ground = {grassy}, .fill_ratio = 0.05, .heights = lowlands, .node = "default:grass"},
      {.ground = {redsand, snowy},
       .noise = grass_noise(0, 0.035, v6_spread),
       .heights = lowlands,
       .node = "default:dry_shrub",
       .param2 = 4},
  };
}

}  // namespace

void DefaultMapgen::register_mgv6_decorations() {
  // The list is a temporary that lives until the loop ends, so its definitions can be moved out.
  for (DecorationDef& plant : v6_plants()) builtin.register_decoration(std::move(plant));
}

void DefaultMapgen::register_decorations() {
  // Trees and logs go before the small plants, as the engine places decorations in the order of
  // their registration.
  for (const Timber& row : timber) builtin.register_decoration(decoration_of(row));
  for (DecorationDef& plant : plants()) builtin.register_decoration(std::move(plant));
}

}  // namespace loam
