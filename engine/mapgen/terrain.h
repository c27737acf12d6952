// The lie of the land and its climate, before it is made of anything.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/box.h"

namespace loam {

/// The noises of terrain and caves are read at every so many nodes, and blended in between.
inline constexpr int lattice_step = 4;

/// The lattice line at or before a coordinate.
constexpr int lattice_floor(int coordinate) { return coordinate & -lattice_step; }

struct Relief {
  /// Before rivers cut into it.
  double height = 0;
  /// A river runs where this passes through 0.
  double river = 1;
  double heat = 50, humidity = 50;

  int ground() const;
};

class Terrain {
 public:
  virtual ~Terrain() = default;
  virtual Relief at(int x, int z) const = 0;
};

/// Continents with plains, hills, mountain ranges and rivers.
std::unique_ptr<Terrain> make_v7_terrain(std::uint64_t seed);
/// Low, lake-strewn country with plateaus that end in cliffs.
std::unique_ptr<Terrain> make_v6_terrain(std::uint64_t seed);

/// The terrain over the columns of a box.
class ReliefMap {
 public:
  ReliefMap(const Terrain& terrain, const Box& box);

  const Box& box() const { return box_; }
  Relief at(int x, int z) const;
  /// No ground or water lies higher.
  int ceiling() const { return ceiling_; }

 private:
  Box box_;
  int width_, ceiling_;
  std::vector<Relief> lattice_;
};

}  // namespace loam
