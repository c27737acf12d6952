#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/box.h"

namespace loam {

/// A noise reads `offset + scale * sum`. The sum's first octave keeps roughly between -1 and 1; each further
/// one is twice as fine, and `persistence` times as strong.
struct NoiseDef {
  double offset = 0;
  double scale = 1;
  /// The size of the coarsest features, in nodes.
  double spread = 100;
  int seed = 0;
  int octaves = 3;
  double persistence = 0.5;
};

/// Smooth gradient noise: the same for the same definition and world.
class Noise {
 public:
  Noise(const NoiseDef& def, std::uint64_t world_seed);

  double at(double x, double z) const;
  double at(Vec3 point) const;
  /// At every point of the grid that the coordinates span, x outermost and z innermost. Each list ascends.
  std::vector<double> at_grid(std::span<const double> xs, std::span<const double> ys,
                              std::span<const double> zs) const;
  /// At the centre of each of the box's nodes, in the order in which the box is walked.
  std::vector<double> at_each(const Box& box) const;

 private:
  struct Octave {
    double frequency, amplitude;
    /// Gradient noise is 0 on its own lattice, so that must not lie on the nodes.
    Vec3 shift;
    std::uint32_t seed;
  };

  double offset_;
  std::vector<Octave> octaves_;
};

/// Noise without any smoothness: 32 random bits for each position.
constexpr std::uint32_t white_noise(NodePos pos, std::uint32_t seed) {
  const auto bits = [](int n) { return static_cast<std::uint32_t>(n); };
  std::uint32_t hash = seed + bits(pos.x) * 0x9e3779b1 + bits(pos.y) * 0x68e31da5 + bits(pos.z) * 0xb5297a4d;
  hash = (hash ^ hash >> 16) * 0x7feb352d;
  hash = (hash ^ hash >> 15) * 0x846ca68b;
  return hash ^ hash >> 16;
}

constexpr double blend(double from, double to, double share) { return from + (to - from) * share; }

/// Rises smoothly from 0 to 1 as the value goes from `low` to `high`.
constexpr double ramp(double value, double low, double high) {
  const double t = (value - low) / (high - low);
  return t <= 0 ? 0 : t >= 1 ? 1 : t * t * (3 - 2 * t);
}

}  // namespace loam
