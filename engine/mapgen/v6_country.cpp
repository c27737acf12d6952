/*
 * Builds the fixed set of biomes and decorations that the v6 generator uses. The tree drawings are
 * plain text that `wood` hands to `Structure::parse` each time it makes a decoration, and every
 * node in them is a generator alias. The two public functions share no state, but they are tied by
 * text: the plants name their countries by the same "v6:" strings that the biomes are given, so a
 * country has to be renamed in both.
 */
#include "engine/mapgen/v6_country.h"

namespace loam {
namespace {

// Layers run from the ground up, and `times` repeats one: 4 of bare trunk, 2 of crown around the
// trunk and 1 of leaves on top make a tree 7 nodes high.
constexpr std::string_view apple_tree = R"(legend
T mapgen_tree force
L mapgen_leaves
l mapgen_leaves chance=0.6
a mapgen_apple chance=0.1
layer times=4
.....
.....
..T..
.....
.....
layer times=2
.lal.
lLLLl
aLTLa
lLLLl
.lal.
layer
.....
.lLl.
.LLL.
.lLl.
.....
)";

constexpr std::string_view jungle_tree = R"(legend
T mapgen_jungletree force
r mapgen_jungletree chance=0.4
L mapgen_jungleleaves
l mapgen_jungleleaves chance=0.6
layer times=2
.......
.......
...r...
..rTr..
...r...
.......
.......
layer times=7
.......
.......
.......
...T...
.......
.......
.......
layer times=2
..lll..
.lLLLl.
lLLLLLl
lLLTLLl
lLLLLLl
.lLLLl.
..lll..
layer
.......
..lll..
.lLLLl.
.lLLLl.
.lLLLl.
..lll..
.......
)";

constexpr std::string_view pine_tree = R"(legend
T mapgen_pine_tree force
L mapgen_pine_needles
l mapgen_pine_needles chance=0.6
layer times=4
.....
.....
..T..
.....
.....
layer times=2
.lLl.
lLLLl
LLTLL
lLLLl
.lLl.
layer times=3
.....
.lLl.
.LTL.
.lLl.
.....
layer times=2
.....
.....
..L..
.....
.....
)";

constexpr HeightRange dry_land{.min = sea_level};

DecorationDef wood(std::string_view tree, std::string ground, std::vector<std::string> countries,
                   double density, double variation) {
  return {.ground = {std::move(ground)},
          .noise = NoiseDef{.offset = density, .scale = variation, .spread = 125, .seed = 6101},
          .biomes = std::move(countries),
          .heights = dry_land,
          .structure = Structure::parse("a v6 tree", tree),
          .centring = Centring::x_and_z};
}

}  // namespace

std::vector<BiomeDef> v6_countries() {
  const BiomeLayer grass{"mapgen_dirt_with_grass", 1}, snowy{"mapgen_dirt_with_snow", 1};
  const BiomeLayer dirt{"mapgen_dirt", 3}, sand{"mapgen_sand", 3}, gravel{"mapgen_gravel", 2};
  const BiomeLayer desert_sand{"mapgen_desert_sand", 3}, ice{"mapgen_ice", 1};
  // Countries with equal heat and humidity are told apart by height alone, so their ranges must
  // meet without a gap or an overlap. The beach ends at `sea_level + 1` and the meadow starts at
  // `sea_level + 2`; deep, marsh and woodland meet likewise at -4/-3 and -1/0 from sea level.
  constexpr HeightRange above_beach{.min = sea_level + 2}, beach_and_sea{.max = sea_level + 1};
  constexpr HeightRange shallows{sea_level - 3, sea_level - 1}, deeps{.max = sea_level - 4};
  constexpr HeightRange desert_rock{.min = -24};
  return {
      {.name = "v6:meadow", .top = grass, .filler = dirt, .heights = above_beach, .heat = 50, .humidity = 35},
      {.name = "v6:beach", .top = sand, .heights = beach_and_sea, .heat = 50, .humidity = 35},
      {.name = "v6:woodland", .top = grass, .filler = dirt, .heights = dry_land, .heat = 50, .humidity = 65},
      {.name = "v6:jungle", .top = grass, .filler = dirt, .heights = dry_land, .heat = 88, .humidity = 75},
      {.name = "v6:marsh", .top = dirt, .heights = shallows, .heat = 50, .humidity = 65},
      {.name = "v6:deep", .top = sand, .heights = deeps, .heat = 50, .humidity = 65},
      {.name = "v6:desert",
       .top = desert_sand,
       .stone = "mapgen_desert_stone",
       .heights = desert_rock,
       .heat = 90,
       .humidity = 30},
      {.name = "v6:dunes",
       .top = sand,
       .stone = "mapgen_sandstone",
       .heights = desert_rock,
       .heat = 65,
       .humidity = -5},
      {.name = "v6:taiga",
       .dust = "mapgen_snow",
       .top = snowy,
       .filler = dirt,
       .heights = dry_land,
       .heat = 12,
       .humidity = 65},
      {.name = "v6:tundra",
       .dust = "mapgen_snowblock",
       .top = snowy,
       .filler = dirt,
       .heights = dry_land,
       .heat = 5,
       .humidity = 30},
      {.name = "v6:frozen_sea",
       .top = gravel,
       .water_top = ice,
       .heights = {.max = sea_level - 1},
       .heat = 5,
       .humidity = 50},
  };
}

// Each ground here is the top node of the country beside it, so a change of a top in
// `v6_countries` has to be made here too.
std::vector<DecorationDef> v6_plants() {
  return {
      wood(apple_tree, "mapgen_dirt_with_grass", {"v6:meadow"}, 0.001, 0.008),
      wood(apple_tree, "mapgen_dirt_with_grass", {"v6:woodland"}, 0.015, 0.025),
      wood(jungle_tree, "mapgen_dirt_with_grass", {"v6:jungle"}, 0.035, 0.02),
      wood(pine_tree, "mapgen_dirt_with_snow", {"v6:taiga"}, 0.015, 0.02),
      {.ground = {"mapgen_dirt_with_grass"},
       .fill_ratio = 0.1,
       .biomes = {"v6:jungle"},
       .node = "mapgen_junglegrass"},
  };
}

}  // namespace loam
