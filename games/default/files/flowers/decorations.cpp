// Where the generators put the wild plants.
#include "games/default/files/flowers/flowers.h"
#include "games/default/schematics.h"

namespace loam {
namespace {

// "flowers:dandelion_white" is not a node of its own but an alias of "flowers:oxeye_daisy".
struct WildFlower {
  const char* name;
  /// Gives each kind meadows of its own, except under "v6".
  int noise_seed;
};

// clang-format off
constexpr WildFlower wild_flowers[] = {
    {"flowers:rose",             436},
    {"flowers:tulip",            19822},
    {"flowers:dandelion_yellow", 1220999},
    {"flowers:orchid",           36662},
    {"flowers:allium",           1133},
    {"flowers:dandelion_white",  73133},
};
// clang-format on

constexpr const char* wild_mushrooms[] = {"flowers:mushroom_brown", "flowers:mushroom_red"};

// `plant` is both the decoration's name and the node it places. Heights start at 1, and without
// `highest` they run up to the map's limit.
DecorationDef on_grass(const char* plant, const NoiseDef& noise, int highest = map_limit) {
  return {.name = plant,
          .ground = {"default:dirt_with_grass"},
          .noise = noise,
          .heights = {1, highest},
          .node = plant};
}

DecorationDef waterlilies() {
  return {
      .ground = {"default:dirt"},
      .noise = NoiseDef{-0.02, 0.1, 100, 48, 3, 0.7},
      .heights = {0, 0},
      .structure = load_schematic("flowers", "waterlily.mts"),
      .rotation = Rotation::random,
  };
}

}  // namespace

void Flowers::register_mgv6_decorations() {
  constexpr int highest = 30;
  for (const WildFlower& flower : wild_flowers) {
    // All flowers share one noise here, seed included, so the kinds grow mixed in the same places.
    builtin.register_decoration(on_grass(flower.name, {0, 0.006, 100, 436, 3, 0.6}, highest));
  }
  for (const char* mushroom : wild_mushrooms) {
    DecorationDef def = on_grass(mushroom, {0, 0.04, 100, 7133, 3, 0.6}, highest);
    // No biomes are named for this generator, so a tree beside it is what ties a mushroom to the
    // woods.
    def.neighbours = {"default:tree"};
    builtin.register_decoration(std::move(def));
  }
  builtin.register_decoration(waterlilies());
}

void Flowers::register_decorations() {
  for (const WildFlower& flower : wild_flowers) {
    // The noise is scaled by 0.04 and lowered by 0.02, so flowers need a noise above 0.5. That
    // leaves bare land between the meadows.
    DecorationDef def = on_grass(flower.name, {-0.02, 0.04, 100, flower.noise_seed, 3, 0.6});
    def.biomes = {"grassland", "deciduous_forest", "coniferous_forest", "floatland_grassland",
                  "floatland_coniferous_forest"};
    builtin.register_decoration(std::move(def));
  }
  for (const char* mushroom : wild_mushrooms) {
    // The noise of the trees.
    DecorationDef def = on_grass(mushroom, {0, 0.006, 250, 2, 3, 0.66});
    // The flowers' list without the two grasslands, which keeps mushrooms to the forests.
    def.biomes = {"deciduous_forest", "coniferous_forest", "floatland_coniferous_forest"};
    builtin.register_decoration(std::move(def));
  }
  builtin.register_decoration(waterlilies());
}

}  // namespace loam
