// What a column of land is made of, from the sky down.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/items/item_types.h"
#include "engine/mapgen/definitions.h"
#include "engine/mapgen/terrain.h"

namespace loam {

/// A `BiomeDef` with its nodes looked up and its gaps filled.
struct Biome {
  struct Layer {
    ContentId id;
    int depth;
  };

  std::string name;
  /// Air for none.
  ContentId dust;
  Layer top, filler, water_top, riverbed;
  ContentId stone, river_water;
  HeightRange heights;
  double heat, humidity;
};

/// Runs of one node each, without caves.
class LandColumn {
 public:
  struct Stratum {
    std::int16_t bottom;
    ContentId id;
  };

  LandColumn(int ground, const Biome& biome) : ground_(ground), biome_(&biome) {}

  int ground() const { return ground_; }
  /// Of the ground, or of the water over it.
  int surface() const { return std::max(ground_, sea_level); }
  /// The one that applies at the ground.
  const Biome& biome() const { return *biome_; }
  /// From the top down; the first is the air.
  std::span<const Stratum> strata() const { return {strata_.data(), count_}; }
  ContentId at(int y) const;

  /// Goes on downward with that node, as far as `bottom`.
  void extend(ContentId id, int bottom);
  int bottom() const { return count_ == 0 ? INT16_MAX : strata_[count_ - 1].bottom; }

 private:
  int ground_;
  std::uint32_t count_ = 0;
  const Biome* biome_;
  std::array<Stratum, 12> strata_;
};

class Biomes {
 public:
  Biomes(std::span<const BiomeDef> defs, const ItemTypes& types);
  Biomes(const Biomes&) = delete;

  /// The last is bare stone, for the heights that no other reaches.
  const std::vector<Biome>& all() const { return biomes_; }
  LandColumn column(const Relief& relief) const;

 private:
  /// Heights at which the same biomes compete.
  struct Band {
    int bottom;
    std::vector<const Biome*> biomes;
  };

  const Band& band_at(int y) const;
  const Biome& choose(const Band& band, const Relief& relief) const;
  void add_water(LandColumn& column, bool river) const;
  void add_stone(LandColumn& column, const Relief& relief) const;

  ContentId water_;
  std::vector<Biome> biomes_;
  /// From the top down.
  std::vector<Band> bands_;
};

}  // namespace loam
