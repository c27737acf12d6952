// Points, node positions and block positions. y points up; a node's cell reaches half a unit from its
// position.
#pragma once

#include <array>
#include <cmath>
#include <compare>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

namespace loam {

inline constexpr double pi = std::numbers::pi;

/// The map reaches this far from the origin on each axis.
inline constexpr int map_limit = 31000;

/// The edge of a map block, in nodes.
inline constexpr int block_size = 16;

struct Vec2 {
  double x = 0, y = 0;
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

/// A point or a direction.
struct Vec3 {
  double x = 0, y = 0, z = 0;

  friend constexpr bool operator==(Vec3, Vec3) = default;
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
  friend constexpr Vec3 operator/(Vec3 a, double k) { return {a.x / k, a.y / k, a.z / k}; }
  constexpr Vec3& operator+=(Vec3 b) { return *this = *this + b; }
  constexpr Vec3& operator-=(Vec3 b) { return *this = *this - b; }

  constexpr Vec3 raised(double height) const { return {x, y + height, z}; }
  constexpr double length_squared() const { return x * x + y * y + z * z; }
  double length() const { return std::sqrt(length_squared()); }
  /// The zero vector stays zero.
  Vec3 normalized() const { return *this == Vec3{} ? Vec3{} : *this / length(); }
  bool is_finite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

/// The position of a node, or a whole-number offset.
struct NodePos {
  int x = 0, y = 0, z = 0;

  friend constexpr auto operator<=>(NodePos, NodePos) = default;
  friend constexpr NodePos operator+(NodePos a, NodePos b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr NodePos operator-(NodePos a, NodePos b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr NodePos operator-(NodePos a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr NodePos operator*(NodePos a, int k) { return {a.x * k, a.y * k, a.z * k}; }
  constexpr NodePos& operator+=(NodePos b) { return *this = *this + b; }

  constexpr NodePos above(int nodes = 1) const { return {x, y + nodes, z}; }
  constexpr NodePos below(int nodes = 1) const { return {x, y - nodes, z}; }
  /// The middle of the node's cell; of an offset, the same offset as a direction.
  constexpr Vec3 centre() const { return {1.0 * x, 1.0 * y, 1.0 * z}; }
  /// A number of its own for every position on or near the map: a key for tables.
  constexpr std::uint64_t key() const {
    const auto bits = [](int n) { return static_cast<std::uint64_t>(n + (1 << 20)) & 0x1fffff; };
    return bits(x) << 42 | bits(y) << 21 | bits(z);
  }
  static constexpr NodePos from_key(std::uint64_t key) {
    const auto number = [](std::uint64_t bits) { return static_cast<int>(bits & 0x1fffff) - (1 << 20); };
    return {number(key >> 42), number(key >> 21), number(key)};
  }
};

/// The position of a map block, counted in blocks.
struct BlockPos {
  int x = 0, y = 0, z = 0;

  friend constexpr auto operator<=>(BlockPos, BlockPos) = default;
  static constexpr BlockPos of(NodePos pos) { return {pos.x >> 4, pos.y >> 4, pos.z >> 4}; }
  /// The block's lowest node.
  constexpr NodePos origin() const { return {x * block_size, y * block_size, z * block_size}; }
  constexpr std::uint64_t key() const { return NodePos{x, y, z}.key(); }
  static constexpr BlockPos from_key(std::uint64_t key) {
    const NodePos pos = NodePos::from_key(key);
    return {pos.x, pos.y, pos.z};
  }
};

inline constexpr std::array<NodePos, 6> six_directions = {
    {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};

/// The nearest whole number, halves going up. What lies far off the map, or is no number, stays far off the
/// map.
constexpr int round_half_up(double value) {
  constexpr int far = 1'000'000;
  if (!(value > -far && value < far)) return value < 0 ? -far : far;
  int floor = static_cast<int>(value);
  if (floor > value) --floor;
  // What lies beyond the floor is exact, where the sum of value and 0.5 may round up to the next number.
  return value - floor >= 0.5 ? floor + 1 : floor;
}

/// The node whose cell holds the point.
constexpr NodePos round_to_node(Vec3 point) {
  return {round_half_up(point.x), round_half_up(point.y), round_half_up(point.z)};
}

inline double distance(Vec3 a, Vec3 b) { return (a - b).length(); }

/// The level direction of a yaw in radians: 0 is +z, a quarter turn is -x.
inline Vec3 yaw_to_dir(double yaw) { return {-std::sin(yaw), 0, std::cos(yaw)}; }
inline double dir_to_yaw(Vec3 dir) { return std::atan2(-dir.x, dir.z); }

/// Whether the position is a number and on the map.
constexpr bool is_valid_pos(Vec3 p) {
  const auto inside = [](double n) { return n >= -map_limit && n <= map_limit; };
  return inside(p.x) && inside(p.y) && inside(p.z);
}
constexpr bool is_valid_pos(NodePos pos) { return is_valid_pos(pos.centre()); }

/// "(x,y,z)"
std::string to_string(NodePos pos);
std::string to_string(Vec3 point);
/// The same, each number rounded to at most that many decimals.
std::string to_string(Vec3 point, int decimals);
/// Three finite numbers parted by commas or blanks, with or without parentheses.
std::optional<Vec3> parse_pos(std::string_view text);

}  // namespace loam
