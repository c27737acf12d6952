/*
 * Converts between directions and the facing bits of `param2`. A facing is a number of quarter
 * turns about the node's own y axis followed by one of six tilts, and `turn_by_facedir` applies
 * both; `facedir_to_dir` just turns +z with it. The numbers chosen in the `dir_to_` functions must
 * therefore agree with the two tables here.
 */
#include "engine/items/facing.h"

namespace loam {
namespace {

constexpr int facings = 24;

/// Where a node's own axes point once it is tipped onto another side, before any rotation.
struct Tilt {
  Vec3 x, y, z;
};

// Indexed by facing / 4. The node's own top comes to point at +y, +z, -z, +x, -x and -y in turn.
constexpr Tilt tilts[] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
};

constexpr NodePos wall_directions[] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

// A tie counts as level, so (1, 1, 0) is not vertical.
bool is_mostly_vertical(Vec3 dir) { return std::abs(dir.y) > std::max(std::abs(dir.x), std::abs(dir.z)); }

/// The choice for the level direction nearest to `dir`. Ties go to z.
int by_level_direction(Vec3 dir, int minus_x, int plus_x, int minus_z, int plus_z) {
  if (std::abs(dir.x) > std::abs(dir.z)) return dir.x < 0 ? minus_x : plus_x;
  return dir.z < 0 ? minus_z : plus_z;
}

}  // namespace

int dir_to_facedir(Vec3 dir, bool six_sided) {
  if (!six_sided || !is_mostly_vertical(dir)) return by_level_direction(dir, 3, 1, 2, 0);
  // The level part of `dir` settles where the top goes: towards it when facing down, away from it
  // when facing up. Straight down gives 4, and tilt 1 does send +z to -y.
  return dir.y < 0 ? by_level_direction(dir, 19, 13, 10, 4) : by_level_direction(dir, 15, 17, 6, 8);
}

std::optional<NodePos> facedir_to_dir(int facing) {
  // Must be checked first, since `turn_by_facedir` leaves the point as it is for 24 to 31 and they
  // would read as +z.
  if ((facing & 31) >= facings) return std::nullopt;
  return round_to_node(turn_by_facedir({0, 0, 1}, facing));
}

int dir_to_wallmounted(Vec3 dir) {
  if (is_mostly_vertical(dir)) return dir.y < 0 ? 1 : 0;
  return by_level_direction(dir, 3, 2, 5, 4);
}

std::optional<NodePos> wallmounted_to_dir(int wall_facing) {
  const std::size_t index = wall_facing & 7;
  if (index >= std::size(wall_directions)) return std::nullopt;
  return wall_directions[index];
}

Vec3 turn_by_facedir(Vec3 point, int facing) {
  facing &= 31;
  if (facing >= facings) return point;
  // Each turn leads +z to +x, +x to -z and -z to -x. It has to precede the tilt, which moves the
  // axis it turns about.
  for (int turn = 0; turn < facing % 4; ++turn) point = {point.z, point.y, -point.x};
  const Tilt& tilt = tilts[facing / 4];
  return tilt.x * point.x + tilt.y * point.y + tilt.z * point.z;
}

bool is_colored_paramtype(ParamType2 type) { return strip_param2_color(0, type).has_value(); }

std::optional<int> strip_param2_color(int param2, ParamType2 type) {
  if (type == ParamType2::color) return param2;
  // The facing takes the low five bits: 77 is colour bits 64 plus facing 13, and 64 remains.
  if (type == ParamType2::colorfacedir) return param2 & ~31;
  if (type == ParamType2::colorwallmounted) return param2 & ~7;
  return std::nullopt;
}

}  // namespace loam
