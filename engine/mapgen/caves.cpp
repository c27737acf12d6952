/*
 * Hollows out caves where two wall noises are both near zero, or where a cavern noise exceeds a
 * threshold that depends on height. The noises are sampled only at lattice points and blended in
 * between, a cell at a time. carve() does this for a whole area and carved() for a single
 * position; both must keep the same lattice, blending and height limit, or they would disagree
 * about a node.
 */
#include "engine/mapgen/caves.h"

#include <algorithm>
#include <array>

namespace loam {
namespace {

/// In units of the two tunnel noises.
constexpr float tunnel_radius = 0.085f;
/// Caves are this much wider than high, which makes them walkable.
constexpr double flattening = 1.6;
/// Ground lower than this may have water over or beside it, and keeps a roof of `seal` layers.
constexpr int dry_height = sea_level + 7, seal = 6;

int highest_cave(const LandColumn& column) {
  // Ground at sea_level + 6 lets caves rise to sea_level; ground one higher lets them break the
  // surface.
  return column.ground() - (column.ground() < dry_height ? seal : 0);
}

constexpr Box cell_floor{{}, {lattice_step - 1, 0, lattice_step - 1}};

// The highest limit under the cell's footprint, so it tells only which cells to look at.
// Cell::carve() applies each column's own limit.
int highest_cave_over(NodePos cell_origin, const Land& land) {
  int top = -map_limit;
  for (const NodePos offset : cell_floor)
    top = std::max(top, highest_cave(land.column(cell_origin + offset)));
  return top;
}

/// What the cavern noise must exceed.
double cavern_threshold(int y) { return blend(0.62, 1.4, ramp(y, -70, 10)); }

}  // namespace

// The noises at one point. `cavern` already has its threshold taken off, so anything above 0 is
// open.
struct Caves::Sample {
  float first, second, cavern;

  bool is_hollow() const {
    // Each wall noise is zero along a surface; where two such surfaces cross, the points within
    // tunnel_radius form a tunnel.
    return first * first + second * second < tunnel_radius * tunnel_radius || cavern > 0;
  }

  Sample towards(Sample other, int steps) const {
    const float share = static_cast<float>(steps) / lattice_step;
    return {first + (other.first - first) * share, second + (other.second - second) * share,
            cavern + (other.cavern - cavern) * share};
  }
};

/// The space between eight lattice points.
class Caves::Cell {
 public:
  /// `sample` is asked for the offsets from (0,0,0) to (1,1,1).
  explicit Cell(const auto& sample) {
    // Bit 0 of the index is x, bit 1 is y and bit 2 is z, so corner 5 is (1,0,1). at() relies on
    // this order.
    for (int i = 0; i < 8; ++i) corners_[i] = sample(NodePos{i & 1, i >> 1 & 1, i >> 2});
  }

  // Blending stays within the corners' range, so this takes the value nearest to zero that each
  // wall noise could have. A first noise from 0.05 to 0.2 counts as 0.05, and a second from -0.1
  // to 0.3 as 0. The two need not meet in one place, so a yes may be wrong, but a no rules the
  // cell out.
  bool may_be_hollow() const {
    Sample low = corners_[0], high = low;
    for (const Sample& corner : corners_) {
      low = {std::min(low.first, corner.first), std::min(low.second, corner.second)};
      high = {std::max(high.first, corner.first), std::max(high.second, corner.second),
              std::max(high.cavern, corner.cavern)};
    }
    return Sample{std::clamp(0.0f, low.first, high.first), std::clamp(0.0f, low.second, high.second),
                  high.cavern}
        .is_hollow();
  }

  /// At the bottom (0) or the top (1) of one of the cell's columns.
  Sample at(int x, int z, int level) const {
    // Skipping two corners goes up one level; from there 1 is the next in x and 4 the next in z.
    const Sample* near = &corners_[2 * level];
    return near[0].towards(near[1], x).towards(near[4].towards(near[5], x), z);
  }

  void carve(NodePos origin, VoxelArea& area, const Land& land) const {
    for_each_column(cell_floor, [&](NodePos offset) {
      const NodePos foot = origin + offset;
      const Sample bottom = at(offset.x, offset.z, 0), top = at(offset.x, offset.z, 1);
      // With the foot at 10 and the highest cave at 12 this gives 3 layers. Zero or less leaves
      // the column whole.
      const int layers = std::min(lattice_step, highest_cave(land.column(foot)) - foot.y + 1);
      for (int y = 0; y < layers; ++y) {
        if (bottom.towards(top, y).is_hollow()) area[foot.above(y)] = {};
      }
    });
  }

 private:
  std::array<Sample, 8> corners_;
};

Caves::Caves(std::uint64_t seed)
    : first_wall_({.spread = 70, .seed = 8001, .octaves = 2, .persistence = 0.4}, seed),
      second_wall_({.spread = 80, .seed = 8002, .octaves = 2, .persistence = 0.4}, seed),
      caverns_({.spread = 55, .seed = 8003, .octaves = 1}, seed) {}

std::vector<Caves::Sample> Caves::sample_column(NodePos foot, int points) const {
  std::vector<double> heights;
  // Heights are stretched for the noise only, which squeezes the caves vertically. The threshold
  // below takes the real height.
  for (int i = 0; i < points; ++i) heights.push_back((foot.y + i * lattice_step) * flattening);
  const double x[] = {1.0 * foot.x}, z[] = {1.0 * foot.z};
  const std::vector<double> first = first_wall_.at_grid(x, heights, z),
                            second = second_wall_.at_grid(x, heights, z),
                            caverns = caverns_.at_grid(x, heights, z);
  std::vector<Sample> samples;
  for (int i = 0; i < points; ++i) {
    samples.push_back({static_cast<float>(first[i]), static_cast<float>(second[i]),
                       static_cast<float>(caverns[i] - cavern_threshold(foot.y + i * lattice_step))});
  }
  return samples;
}

// Must match sample_column() in its stretching and threshold.
Caves::Sample Caves::sample(NodePos pos) const {
  const Vec3 point{1.0 * pos.x, pos.y * flattening, 1.0 * pos.z};
  return {static_cast<float>(first_wall_.at(point)), static_cast<float>(second_wall_.at(point)),
          static_cast<float>(caverns_.at(point) - cavern_threshold(pos.y))};
}

void Caves::carve(VoxelArea& area, const Land& land) const {
  const Box box = area.box();
  const NodePos size = box.size();
  // The box must measure whole cells, as a remainder is not carved. It must also start on
  // multiples of lattice_step, where carved() puts its cells.
  const NodePos cells{size.x / lattice_step, size.y / lattice_step, size.z / lattice_step};
  // Of each column of cells, how many from the bottom up may hold a cave.
  std::vector<int> layers(cells.x * cells.z);
  for_each_column({{}, cells - NodePos{1, 1, 1}}, [&](NodePos index) {
    const int top = std::min(box.max.y, highest_cave_over(box.min + index * lattice_step, land));
    // A top at box.min.y + lattice_step lies in the second cell, which gives 2.
    layers[index.z * cells.x + index.x] = top < box.min.y ? 0 : (top - box.min.y) / lattice_step + 1;
  });
  // Each column of lattice points as high as the cells beside it need.
  std::vector<std::vector<Sample>> lattice((cells.x + 1) * (cells.z + 1));
  for_each_column({{}, cells}, [&](NodePos point) {
    int needed = 0;
    // Up to four cells share a column of points, and the tallest decides. Cells need one point
    // more than their number, for the upper end.
    for (const NodePos cell :
         Box{point - NodePos{1, 0, 1}, point}.intersection({{}, cells - NodePos{1, 1, 1}}))
      needed = std::max(needed, layers[cell.z * cells.x + cell.x]);
    // Points beside no cell to be carved stay empty and are never read.
    if (needed > 0)
      lattice[point.z * (cells.x + 1) + point.x] = sample_column(box.min + point * lattice_step, needed + 1);
  });

  for_each_column({{}, cells - NodePos{1, 1, 1}}, [&](NodePos index) {
    // `index` is this call's own copy, so its y can serve as the counter.
    for (; index.y < layers[index.z * cells.x + index.x]; ++index.y) {
      const Cell cell([&](NodePos corner) {
        const NodePos point = index + corner;
        return lattice[point.z * (cells.x + 1) + point.x][point.y];
      });
      if (cell.may_be_hollow()) cell.carve(box.min + index * lattice_step, area, land);
    }
  });
}

ContentId Caves::carved(NodePos pos, const Land& land) const {
  const LandColumn& column = land.column(pos);
  // Above the limit the answer needs no noise.
  if (pos.y > highest_cave(column)) return column.at(pos.y);
  const NodePos origin{lattice_floor(pos.x), lattice_floor(pos.y), lattice_floor(pos.z)};
  const NodePos offset = pos - origin;
  // Takes eight full samples for one position, so carve() suits larger areas better.
  const Cell cell([&](NodePos corner) { return sample(origin + corner * lattice_step); });
  const Sample here = cell.at(offset.x, offset.z, 0).towards(cell.at(offset.x, offset.z, 1), offset.y);
  return here.is_hollow() ? ContentId::air : column.at(pos.y);
}

}  // namespace loam
