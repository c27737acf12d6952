/*
 * Computes the height, river, heat and humidity of the land from layered noises, in two styles
 * that share the `Terrain` interface. `ReliefMap` samples a terrain on a coarse lattice over a box
 * and blends between the samples, which spares reading the noises for each column.
 * `Relief::ground` is the last step: it cuts the river valley into the height and rounds the
 * result to a node.
 */
#include "engine/mapgen/terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/mapgen/definitions.h"

namespace loam {
namespace {

constexpr double river_bed = sea_level - 4;
/// In units of the river noise. A valley widens with the height that it cuts through.
constexpr double bed_width = 0.004, valley_width = 0.035, valley_widening = 0.003;

class V7Terrain : public Terrain {
 public:
  explicit V7Terrain(std::uint64_t seed) : seed_(seed) {}

  Relief at(int x, int z) const override {
    const double continent = continents_.at(x, z);
    // Uplands fade in with distance from the coast: none up to 0.02, in full from 0.3.
    const double uplands = ramp(continent, 0.02, 0.3) * (hills(x, z) + mountains(x, z));
    return {.height = sea_level + lowlands(continent) + swell_.at(x, z) + uplands,
            .river = rivers_.at(x, z),
            .heat = heat_.at(x, z),
            .humidity = humidity_.at(x, z)};
  }

 private:
  /// The coast rises quickly to a plain, so that beaches stay narrow.
  static double lowlands(double continent) {
    constexpr double sea_depth = 60, plain_height = 10, beach_width = 0.06;
    // Nears a depth of 60 without reaching it: -0.5 gives -20. Both branches meet at 0, so the
    // shore has no step.
    if (continent < 0) return sea_depth * continent / (1 - continent);
    // Half the plain's height is reached at 0.06, and at 0.25 it is about 8.1.
    return plain_height * continent / (continent + beach_width);
  }

  double hills(int x, int z) const { return ramp(hill_country_.at(x, z), -0.05, 0.5) * hills_.at(x, z); }

  double mountains(int x, int z) const {
    constexpr double peak_height = 90;
    const double range = ramp(ranges_.at(x, z), 0.25, 0.7);
    // Away from the ranges this spares the five octaves of the ridge noise.
    if (range == 0) return 0;
    // Crests follow the lines where the ridge noise crosses 0, and squaring sharpens them. A noise
    // of 0.5 leaves a quarter of the height, 22.5 in the middle of a range.
    const double crest = std::max(0.0, 1 - std::abs(ridges_.at(x, z)));
    return range * crest * crest * peak_height;
  }

  // Must stay ahead of the noises: members are initialised in the order of declaration, and each
  // noise reads the seed.
  std::uint64_t seed_;
  Noise continents_{{.offset = 0.25, .spread = 900, .seed = 7001, .octaves = 5}, seed_};
  Noise swell_{{.scale = 2.5, .spread = 70, .seed = 7002}, seed_};
  Noise hill_country_{{.spread = 450, .seed = 7003, .octaves = 2}, seed_};
  Noise hills_{{.offset = 12, .scale = 16, .spread = 110, .seed = 7004, .octaves = 4}, seed_};
  Noise ranges_{{.spread = 800, .seed = 7005, .octaves = 2}, seed_};
  Noise ridges_{{.spread = 260, .seed = 7006, .octaves = 5, .persistence = 0.45}, seed_};
  Noise rivers_{{.spread = 700, .seed = 7007, .octaves = 4, .persistence = 0.45}, seed_};
  Noise heat_{{.offset = 57, .scale = 55, .spread = 800, .seed = 7008, .octaves = 4, .persistence = 0.4},
              seed_};
  Noise humidity_{{.offset = 50, .scale = 55, .spread = 650, .seed = 7009, .octaves = 4, .persistence = 0.4},
                  seed_};
};

class V6Terrain : public Terrain {
 public:
  explicit V6Terrain(std::uint64_t seed) : seed_(seed) {}

  // Leaves `river` at its default of 1, which `ground` treats as outside the valley up to a height
  // of about 320, so no rivers are cut.
  Relief at(int x, int z) const override {
    const double lowland = lowlands_.at(x, z);
    // The noise can fall to 0 or below, and the ramp needs an upper end above its lower one.
    const double edge_width = std::max(0.04, edge_widths_.at(x, z));
    const double plateau = ramp(plateau_country_.at(x, z), 0, edge_width) * plateaus_.at(x, z);
    // Plateaus keep off the shore, where a cave in their side would open into the water.
    return {.height = lowland + ramp(lowland, sea_level + 1, sea_level + 7) * plateau,
            .heat = heat_.at(x, z),
            .humidity = humidity_.at(x, z)};
  }

 private:
  std::uint64_t seed_;
  Noise lowlands_{{.offset = 5, .scale = 17, .spread = 320, .seed = 6001, .octaves = 5}, seed_};
  Noise plateau_country_{{.offset = -0.15, .spread = 260, .seed = 6002, .octaves = 4}, seed_};
  Noise plateaus_{{.offset = 14, .scale = 12, .spread = 150, .seed = 6003}, seed_};
  Noise edge_widths_{{.offset = 0.25, .scale = 0.4, .spread = 180, .seed = 6004, .octaves = 2}, seed_};
  Noise heat_{{.offset = 52, .scale = 50, .spread = 600, .seed = 6005}, seed_};
  Noise humidity_{{.offset = 50, .scale = 50, .spread = 500, .seed = 6006}, seed_};
};

Relief blend(const Relief& from, const Relief& to, double share) {
  // Qualified because the function being defined hides the `blend` for plain numbers.
  const auto field = [&](double Relief::*member) { return loam::blend(from.*member, to.*member, share); };
  return {field(&Relief::height), field(&Relief::river), field(&Relief::heat), field(&Relief::humidity)};
}

}  // namespace

int Relief::ground() const {
  // Land already below the bed is left alone; blending toward the bed would raise the sea floor
  // along a river.
  if (height <= river_bed) return round_half_up(height);
  // At a height of 30 the valley reaches to 0.125 on either side of the river's line.
  const double bank = ramp(std::abs(river), bed_width, valley_width + valley_widening * height);
  return round_half_up(blend(river_bed, height, bank));
}

std::unique_ptr<Terrain> make_v7_terrain(std::uint64_t seed) { return std::make_unique<V7Terrain>(seed); }
std::unique_ptr<Terrain> make_v6_terrain(std::uint64_t seed) { return std::make_unique<V6Terrain>(seed); }

ReliefMap::ReliefMap(const Terrain& terrain, const Box& box)
    : box_(box), width_((box.max.x - lattice_floor(box.min.x)) / lattice_step + 2), ceiling_(sea_level) {
  // Goes one line past the box, so that `at` has a far neighbour even for the last column. For x
  // from 5 to 12 the lines are 4, 8, 12 and 16, which agrees with the width of 4.
  for (int z = lattice_floor(box.min.z); z <= box.max.z + lattice_step; z += lattice_step) {
    for (int x = lattice_floor(box.min.x); x <= box.max.x + lattice_step; x += lattice_step) {
      lattice_.push_back(terrain.at(x, z));
      // Holds for the columns in between as well, since blending stays within the samples and
      // rivers only lower the ground.
      ceiling_ = std::max(ceiling_, round_half_up(lattice_.back().height));
    }
  }
}

Relief ReliefMap::at(int x, int z) const {
  const int dx = x - lattice_floor(box_.min.x);
  const int dz = z - lattice_floor(box_.min.z);
  const auto share = [](int offset) { return static_cast<double>(offset % lattice_step) / lattice_step; };
  const Relief* near = &lattice_[dz / lattice_step * width_ + dx / lattice_step];
  const Relief* far = near + width_;
  return blend(blend(near[0], near[1], share(dx)), blend(far[0], far[1], share(dx)), share(dz));
}

}  // namespace loam
