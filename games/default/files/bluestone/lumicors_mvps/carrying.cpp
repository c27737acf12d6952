/*
 * Finds the objects that touch the space swept by a moving stack and shifts them by `factor` times
 * `dir`.
 */
#include "games/default/files/bluestone/lumicors_mvps/lumicors_mvps.h"

namespace loam {
namespace {

/// A little over half a node, so that what stands on the stack or leans on it comes along.
constexpr double side_reach = 0.51;

// Across the movement the box reaches `side_reach` either way. Along it, it runs from half a node
// behind the start: three nodes from x 10 with factor 1 give a length of 3.5, so 9.5 to 13.5, one
// node past the stack. A negative direction swaps the ends, hence the min and max.
Aabb swept_region(Vec3 start, Vec3 dir, double length) {
  const auto extent = [length](double from, double along) -> Range<double> {
    if (along == 0) return {from - side_reach, from + side_reach};
    const double back = from - 0.5 * along, front = from + length * along;
    return {std::min(back, front), std::max(back, front)};
  };
  const Range<double> x = extent(start.x, dir.x), y = extent(start.y, dir.y), z = extent(start.z, dir.z);
  return {{x.min, y.min, z.min}, {x.max, y.max, z.max}};
}

double offset_along(Vec3 offset, Vec3 dir) { return offset.x * dir.x + offset.y * dir.y + offset.z * dir.z; }

}  // namespace

void Mvps::mvps_move_objects(NodePos start, NodePos dir, const NodeStack& stack, int factor) const {
  const double length = static_cast<double>(stack.size());
  const Aabb region = swept_region(start.centre(), dir.centre(), length + 0.5 * factor);
  for (const ObjectRef& object : objects.all()) {
    const Vec3 pos = object.pos();
    if (!object.properties().collision_box.moved(pos).touches(region)) continue;

    const Vec3 target = pos + (dir * factor).centre();
    const NodeDef& there = map.def_at(round_to_node(target));
    const double offset = offset_along(pos - start.centre(), dir.centre());
    // Objects within the stack's length always move along; others only if their target is a known
    // node that is not walkable.
    const bool is_inside_stack = offset >= 0 && offset <= length - 0.5;
    if (is_inside_stack || (there.registered && !there.walkable)) object.move_to(target);
  }
}

}  // namespace loam
