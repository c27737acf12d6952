/*
 * Computes smooth noise by summing octaves, each of which blends the slopes at the corners of a
 * lattice cell. The constructor fixes the octaves' frequencies, strengths, shifts and seeds, and
 * the reading methods change nothing afterwards. Single points go through `at`, with a flat
 * version for two coordinates and a solid one for three. Whole boxes go through `at_each` to
 * `at_grid`, which gathers the corner gradients of an octave first and then reads them from a
 * table.
 */
#include "engine/mapgen/noise.h"

#include "engine/core/random.h"

namespace loam {
namespace {

// The lengths of the gradients give an octave a standard deviation of about 0.4.
constexpr Vec2 flat_gradients[] = {{1.75, 0.72},  {0.72, 1.75},  {-0.72, 1.75},  {-1.75, 0.72},
                                   {1.75, -0.72}, {0.72, -1.75}, {-0.72, -1.75}, {-1.75, -0.72}};

constexpr Vec3 solid_gradients[] = {
    {1.7, 1.1, 0.5},  {-1.7, -1.1, -0.5}, {0.5, 1.7, -1.1},  {-0.5, -1.7, 1.1},
    {1.1, -0.5, 1.7}, {-1.1, 0.5, -1.7},  {1.7, -1.1, -0.5}, {-1.7, 1.1, 0.5},
    {-0.5, 1.7, 1.1}, {0.5, -1.7, -1.1},  {1.1, 0.5, -1.7},  {-1.1, -0.5, 1.7},
    {1.2, 1.2, 1.2},  {-1.2, -1.2, -1.2}, {1.2, -1.2, 1.2},  {-1.2, 1.2, -1.2}};

/// Where a coordinate lies on the lattice.
struct Along {
  explicit Along(double coordinate) : cell(static_cast<int>(coordinate)) {
    // The cast cuts toward zero, so a negative coordinate between lattice points must step down by
    // one: -2.5 becomes -2, then -3, which leaves 0.5 within the cell. A coordinate of exactly -2
    // stays in cell -2.
    cell -= cell > coordinate;
    within = coordinate - cell;
    // The curve is level at both 0 and 1, so neighbouring cells meet without a crease. A share of
    // 0.25 becomes about 0.104.
    eased = within * within * within * (within * (within * 6 - 15) + 10);
  }

  int cell;
  double within, eased;
};

double flat_octave(const Along& x, const Along& z, std::uint32_t seed) {
  const auto corner = [&](int dx, int dz) {
    // The divisor must match the length of the gradient table.
    const Vec2 gradient = flat_gradients[white_noise({x.cell + dx, 0, z.cell + dz}, seed) % 8];
    return gradient.x * (x.within - dx) + gradient.y * (z.within - dz);
  };
  const auto edge = [&](int dz) { return blend(corner(0, dz), corner(1, dz), x.eased); };
  return blend(edge(0), edge(1), z.eased);
}

const Vec3& solid_gradient(NodePos corner, std::uint32_t seed) {
  return solid_gradients[white_noise(corner, seed) % 16];
}

/// `gradient` gives that of the cell's corner at the offset from (0,0,0) to (1,1,1).
double solid_octave(const Along& x, const Along& y, const Along& z, const auto& gradient) {
  const auto corner = [&](int dx, int dy, int dz) {
    const Vec3& slope = gradient(dx, dy, dz);
    return slope.x * (x.within - dx) + slope.y * (y.within - dy) + slope.z * (z.within - dz);
  };
  const auto edge = [&](int dy, int dz) { return blend(corner(0, dy, dz), corner(1, dy, dz), x.eased); };
  const auto face = [&](int dz) { return blend(edge(0, dz), edge(1, dz), y.eased); };
  return blend(face(0), face(1), z.eased);
}

std::vector<Along> alongs(std::span<const double> coordinates, double frequency, double shift) {
  std::vector<Along> found;
  for (const double coordinate : coordinates) found.emplace_back(coordinate * frequency + shift);
  return found;
}

}  // namespace

Noise::Noise(const NoiseDef& def, std::uint64_t world_seed) : offset_(def.offset) {
  // The definition's own seed is mixed in, so that two definitions of one world differ in their
  // noise even when all else is equal.
  Random random(mix_seed(world_seed, static_cast<std::uint64_t>(def.seed)));
  double frequency = 1 / def.spread;
  double amplitude = def.scale;
  for (int octave = 0; octave < def.octaves; ++octave) {
    // A braced list is evaluated from left to right, which fixes the order of the four draws.
    // Drawing in another order, or once more per octave, would change the land of existing seeds.
    // With a spread of 100, a scale of 1 and a persistence of 0.5, the octaves get frequencies
    // 0.01, 0.02 and 0.04 and amplitudes 1, 0.5 and 0.25.
    octaves_.push_back({frequency, amplitude, {random.real(), random.real(), random.real()}, random.next()});
    frequency *= 2;
    amplitude *= def.persistence;
  }
}

double Noise::at(double x, double z) const {
  double sum = offset_;
  for (const auto& [frequency, amplitude, shift, seed] : octaves_) {
    sum += amplitude * flat_octave(Along(x * frequency + shift.x), Along(z * frequency + shift.z), seed);
  }
  return sum;
}

double Noise::at(Vec3 point) const {
  double sum = offset_;
  for (const Octave& octave : octaves_) {
    const Vec3 scaled = point * octave.frequency + octave.shift;
    const Along x(scaled.x), y(scaled.y), z(scaled.z);
    sum += octave.amplitude * solid_octave(x, y, z, [&](int dx, int dy, int dz) -> const Vec3& {
             return solid_gradient({x.cell + dx, y.cell + dy, z.cell + dz}, octave.seed);
           });
  }
  return sum;
}

// The same sums as `at`, but each lattice corner is hashed once for the whole grid.
std::vector<double> Noise::at_grid(std::span<const double> xs, std::span<const double> ys,
                                   std::span<const double> zs) const {
  std::vector<double> sums(xs.size() * ys.size() * zs.size(), offset_);
  // With an empty list there is no first or last cell to read below.
  if (sums.empty()) return sums;
  std::vector<Vec3> gradients;
  for (const auto& [frequency, amplitude, shift, seed] : octaves_) {
    const std::vector<Along> x_cells = alongs(xs, frequency, shift.x),
                             y_cells = alongs(ys, frequency, shift.y),
                             z_cells = alongs(zs, frequency, shift.z);
    // The first and last cells bound all the others only because each list ascends. One more
    // corner is needed past the last cell: cells 3 to 5 use corners 3 to 6.
    const Box corners{
        {x_cells.front().cell, y_cells.front().cell, z_cells.front().cell},
        NodePos{x_cells.back().cell, y_cells.back().cell, z_cells.back().cell} + NodePos{1, 1, 1}};
    gradients.clear();
    // The lookup below relies on the box being walked with x outermost and z innermost.
    for (const NodePos corner : corners) gradients.push_back(solid_gradient(corner, seed));
    const NodePos span = corners.size();

    double* sum = sums.data();
    for (const Along& x : x_cells) {
      for (const Along& y : y_cells) {
        for (const Along& z : z_cells) {
          // Counted from the lowest corner, so that it can index the table of gradients.
          const NodePos cell = NodePos{x.cell, y.cell, z.cell} - corners.min;
          *sum++ += amplitude * solid_octave(x, y, z, [&](int dx, int dy, int dz) -> const Vec3& {
                      return gradients[((cell.x + dx) * span.y + cell.y + dy) * span.z + cell.z + dz];
                    });
        }
      }
    }
  }
  return sums;
}

std::vector<double> Noise::at_each(const Box& box) const {
  const auto coordinates = [](int low, int high) {
    std::vector<double> found;
    for (int c = low; c <= high; ++c) found.push_back(c);
    return found;
  };
  if (box.empty()) return {};
  return at_grid(coordinates(box.min.x, box.max.x), coordinates(box.min.y, box.max.y),
                 coordinates(box.min.z, box.max.z));
}

}  // namespace loam
