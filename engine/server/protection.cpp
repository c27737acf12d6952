/*
 * Answers whether a box touches protected land by asking `is_protected` about a grid of points,
 * and passes violations on to `on_violation` when it is set.
 */
#include "engine/server/protection.h"

#include <algorithm>
#include <vector>

namespace loam {
namespace {

std::vector<int> samples(int low, int high, int spacing) {
  std::vector<int> points;
  // From 0 to 10 with spacing 4 this gives 0, 4 and 8, and the end is added below. The clamp turns
  // a spacing of 0 or less into 1, so the loop advances. When low equals high, the clamp is not
  // reached.
  for (int point = low; point < high; point += std::clamp(spacing, 1, high - low)) points.push_back(point);
  points.push_back(high);
  return points;
}

}  // namespace

bool Protection::is_area_protected(const Box& box, std::string_view name, int spacing) const {
  if (box.empty()) return false;
  const std::vector<int> ys = samples(box.min.y, box.max.y, spacing);
  const std::vector<int> zs = samples(box.min.z, box.max.z, spacing);
  for (const int x : samples(box.min.x, box.max.x, spacing)) {
    for (const int y : ys) {
      for (const int z : zs) {
        if (is_protected({x, y, z}, name)) return true;
      }
    }
  }
  return false;
}

void Protection::record_violation(NodePos pos, std::string_view name) const {
  if (on_violation) on_violation(pos, name);
}

}  // namespace loam
