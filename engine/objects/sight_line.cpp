/*
 * Walks from node to node along a line until one blocks it or the end is reached. Each axis keeps
 * the share of the line at which it next enters another cell, and the axis with the smallest share
 * steps first. The starting node is tested too.
 */
#include "engine/objects/sight_line.h"

#include <algorithm>
#include <cmath>

namespace loam {
namespace {

/// The line's progress through the cells along one axis, in shares of its whole length.
struct Crossings {
  Crossings(int NodePos::*axis, double from, double to)
      : axis(axis), left(std::abs(round_half_up(to) - round_half_up(from))), sign(to > from ? 1 : -1) {
    if (left == 0) return;
    spacing = 1 / std::abs(to - from);
    // From 0.2 to 2.7 there are 3 crossings, spaced 1 / 2.5 = 0.4 apart, the first at 0.3 * 0.4 =
    // 0.12.
    next = std::abs(round_half_up(from) + sign * 0.5 - from) * spacing;
  }

  bool comes_before(const Crossings& other) const {
    return left > 0 && (other.left == 0 || next < other.next);
  }

  int NodePos::*axis;
  int left;
  int sign;
  double next = 0, spacing = 0;
};

}  // namespace

std::optional<NodePos> first_blocking_node(const Map& map, Vec3 from, Vec3 to) {
  Crossings axes[] = {{&NodePos::x, from.x, to.x}, {&NodePos::y, from.y, to.y}, {&NodePos::z, from.z, to.z}};
  NodePos pos = round_to_node(from);
  while (true) {
    const Node node = map.get(pos);
    if (!node.is_air() && (node.is_ignore() || map.def_at(pos).walkable)) return pos;
    Crossings& first =
        *std::min_element(std::begin(axes), std::end(axes),
                          [](const Crossings& a, const Crossings& b) { return a.comes_before(b); });
    // Finished axes sort last, so a finished one in front means that all three are done.
    if (first.left == 0) return std::nullopt;
    pos.*first.axis += first.sign;
    first.next += first.spacing;
    --first.left;
  }
}

}  // namespace loam
