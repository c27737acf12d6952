// What the game tells the generators. Nodes are given by name; a list of them may hold "group:NAME" entries.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/vector.h"
#include "engine/mapgen/noise.h"
#include "engine/mapgen/structure.h"

namespace loam {

/// The highest layer that the sea fills.
inline constexpr int sea_level = 1;

/// Both ends are included.
struct HeightRange {
  int min = -map_limit, max = map_limit;

  constexpr bool contains(int y) const { return y >= min && y <= max; }
};

struct BiomeLayer {
  std::string node;
  int depth = 0;
};

/// Of the biomes that reach a height, the one nearest in heat and humidity applies there. What a biome leaves
/// out is the generator's own stone or water.
struct BiomeDef {
  std::string name;
  /// Laid on whatever lies open to the sky.
  std::string dust;
  BiomeLayer top;
  BiomeLayer filler;
  std::string stone;
  BiomeLayer water_top;
  std::string river_water;
  BiomeLayer riverbed;
  HeightRange heights;
  /// Both run from about 0 to about 100.
  double heat = 50, humidity = 50;
};

enum class OreKind { scatter, blob };

/// Rules apply in the order of their registration.
struct OreDef {
  std::string name;
  OreKind kind = OreKind::scatter;
  std::string ore;
  /// The only nodes that the ore replaces.
  std::vector<std::string> hosts;
  /// One cluster in this many nodes.
  int scarcity = 1;
  /// Of a scattered cluster.
  int ores_per_cluster = 1;
  /// The edge of the cube that holds a cluster.
  int cluster_size = 1;
  HeightRange heights;
  /// A blob reaches as far from its middle as the noise, less that distance in edges, stays above this.
  double noise_threshold = 0;
  NoiseDef noise;
};

enum class Centring { none, x, x_and_z };

/// Something that stands on the ground: a `structure` if one is given, or else a column of `node`.
struct DecorationDef {
  std::string name;
  std::vector<std::string> ground;
  /// The density is worked out anew for each square of this side, which must divide that of a chunk.
  int square_side = 16;
  /// The share of the surface that gets one, unless `noise` gives it.
  double fill_ratio = 0;
  std::optional<NoiseDef> noise;
  /// Every biome when empty. Names that no biome has are passed over.
  std::vector<std::string> biomes;
  /// Of the ground node.
  HeightRange heights;

  std::string node;
  int height = 1;
  /// When greater than `height`, each column's height is drawn between the two.
  int height_max = 0;
  int param2 = 0;

  /// Its lowest layer lies in the ground, unless `offset_y` lifts it.
  std::optional<Structure> structure;
  Centring centring = Centring::none;
  Rotation rotation = Rotation::none;
  int offset_y = 0;

  /// Counted among the eight nodes around the ground node and the eight above those.
  std::vector<std::string> neighbours;
  int min_neighbours = 1;
  /// Replaces more than air.
  bool force = false;
};

}  // namespace loam
