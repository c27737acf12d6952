// The directions that a node's `param2` can hold, and the colour that may share the byte with them.
#pragma once

#include <optional>

#include "engine/core/vector.h"
#include "engine/items/item_def.h"

namespace loam {

/// A facing is axis * 4 + rotation; 0 to 3 face +z, +x, -z, -x. Only a six-sided one can face up or down.
int dir_to_facedir(Vec3 dir, bool six_sided = false);
/// Nothing for 24 to 31.
std::optional<NodePos> facedir_to_dir(int facing);

/// A wall facing points at the surface that holds the node: 0 to 5 are +y, -y, +x, -x, +z, -z.
int dir_to_wallmounted(Vec3 dir);
/// Nothing for 6 and 7.
std::optional<NodePos> wallmounted_to_dir(int wall_facing);

/// Where a point of a node with the facing 0 comes to lie when the node has this facing.
Vec3 turn_by_facedir(Vec3 point, int facing);

constexpr bool holds_facedir(ParamType2 type) {
  return type == ParamType2::facedir || type == ParamType2::colorfacedir;
}
constexpr bool holds_wallmounted(ParamType2 type) {
  return type == ParamType2::wallmounted || type == ParamType2::colorwallmounted;
}

bool is_colored_paramtype(ParamType2 type);
/// The byte without its facing; nothing for a type that holds no colour.
std::optional<int> strip_param2_color(int param2, ParamType2 type);

}  // namespace loam
