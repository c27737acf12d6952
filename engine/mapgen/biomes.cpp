/*
 * Builds the column of nodes for a place from its relief and the best fitting biome. The
 * constructor cuts the heights into bands within which the same biomes compete; column() then
 * picks one by heat and humidity and stacks air, water, ground layers and stone. A column only
 * grows downward, so this order is fixed. The stone chooses its biome again wherever the last one
 * ends.
 */
#include "engine/mapgen/biomes.h"

#include <algorithm>
#include <limits>
#include <set>

namespace loam {
namespace {

/// Below the lowest chunk of the map.
constexpr int abyss = INT16_MIN;

Biome resolve(const BiomeDef& def, const ItemTypes& types) {
  const auto node = [&](std::string_view name, std::string_view fallback) {
    return types.id(name.empty() ? fallback : name);
  };
  // A layer without a node gets depth 0, whatever depth was given, and so adds nothing to a
  // column.
  const auto layer = [&](const BiomeLayer& given) {
    return Biome::Layer{node(given.node, "air"), given.node.empty() ? 0 : given.depth};
  };
  return {.name = def.name,
          .dust = node(def.dust, "air"),
          .top = layer(def.top),
          .filler = layer(def.filler),
          .water_top = layer(def.water_top),
          .riverbed = layer(def.riverbed),
          .stone = node(def.stone, "mapgen_stone"),
          .river_water = node(def.river_water, "mapgen_river_water_source"),
          .heights = def.heights,
          .heat = def.heat,
          .humidity = def.humidity};
}

void add_layer(LandColumn& column, Biome::Layer layer) {
  column.extend(layer.id, column.bottom() - layer.depth);
}

}  // namespace

ContentId LandColumn::at(int y) const {
  // Strata lie from the top down, so the first whose bottom is not above y holds it.
  for (const Stratum stratum : strata()) {
    if (y >= stratum.bottom) return stratum.id;
  }
  return ContentId::ignore;
}

void LandColumn::extend(ContentId id, int to) {
  // `to` is the lowest height included. One that is not below the present bottom adds nothing,
  // which lets callers pass empty layers.
  if (to >= bottom()) return;
  const bool is_new = count_ == 0 || strata_[count_ - 1].id != id;
  // The same node again just lengthens its stratum. So does any node once the array is full: the
  // last stratum then goes on with its own node.
  if (is_new && count_ < strata_.size()) strata_[count_++].id = id;
  strata_[count_ - 1].bottom = static_cast<std::int16_t>(std::max(to, abyss));
}

Biomes::Biomes(std::span<const BiomeDef> defs, const ItemTypes& types)
    : water_(types.id("mapgen_water_source")) {
  std::set<int, std::greater<>> bottoms{abyss};
  for (const BiomeDef& def : defs) {
    biomes_.push_back(resolve(def, types));
    // A biome's range ends at its maximum, so the band above starts one higher. Ranges 4 to 100
    // and -20 to 3 give bottoms 101, 4, -20 and the abyss.
    bottoms.insert({std::max(def.heights.min, abyss), std::max(def.heights.max + 1, abyss)});
  }
  // Its range is empty, so it enters no band, and choose() falls back on it as the last element.
  biomes_.push_back(resolve({.heights = {0, -1}}, types));
  // The bands point into biomes_, so they are filled only once that vector has stopped growing.
  for (const int bottom : bottoms) {
    Band& band = bands_.emplace_back(Band{bottom});
    for (const Biome& biome : biomes_) {
      if (biome.heights.contains(bottom)) band.biomes.push_back(&biome);
    }
  }
}

LandColumn Biomes::column(const Relief& relief) const {
  const int ground = relief.ground();
  const Biome& biome = choose(band_at(ground), relief);
  // The ground lies under the sea's level although relief.height rounds to that level or above.
  const bool river = ground < sea_level && round_half_up(relief.height) >= sea_level;
  LandColumn column(ground, biome);
  column.extend(ContentId::air, column.surface() + 1);
  add_water(column, river);
  if (river && biome.riverbed.depth > 0) {
    add_layer(column, biome.riverbed);
  } else {
    add_layer(column, biome.top);
    add_layer(column, biome.filler);
  }
  add_stone(column, relief);
  return column;
}

const Biomes::Band& Biomes::band_at(int y) const {
  return *std::find_if(bands_.begin(), bands_.end() - 1, [y](const Band& band) { return y >= band.bottom; });
}

const Biome& Biomes::choose(const Band& band, const Relief& relief) const {
  const Biome* nearest = &biomes_.back();
  double least = std::numeric_limits<double>::max();
  for (const Biome* biome : band.biomes) {
    const double hotter = biome->heat - relief.heat;
    const double wetter = biome->humidity - relief.humidity;
    // On a tie the biome defined first wins.
    if (const double distance = hotter * hotter + wetter * wetter; distance < least) {
      least = distance;
      nearest = biome;
    }
  }
  return *nearest;
}

void Biomes::add_water(LandColumn& column, bool river) const {
  const Biome& biome = column.biome();
  const int bottom = column.ground() + 1;
  // A depth of 2 covers sea_level and the layer below it, but never reaches into the ground. On
  // dry land the air already ends at `bottom`, so neither call adds anything.
  if (!river) column.extend(biome.water_top.id, std::max(bottom, sea_level + 1 - biome.water_top.depth));
  column.extend(river ? biome.river_water : water_, bottom);
}

/// A biome's stone goes down as far as the biome does; there the next one is chosen.
void Biomes::add_stone(LandColumn& column, const Relief& relief) const {
  // The bands lie from the top down, and so does the stone.
  auto band = bands_.begin();
  // A chosen biome contains y, so its minimum lies below the present bottom and each round gets
  // deeper. An empty band has only the fallback, whose own minimum means nothing here, so the
  // band's bottom serves instead.
  while (column.bottom() > abyss) {
    const int y = column.bottom() - 1;
    band = std::find_if(band, bands_.end() - 1, [y](const Band& lower) { return y >= lower.bottom; });
    const Biome& biome = choose(*band, relief);
    column.extend(biome.stone, band->biomes.empty() ? band->bottom : biome.heights.min);
  }
}

}  // namespace loam
