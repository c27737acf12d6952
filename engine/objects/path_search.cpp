/*
 * Finds a shortest walkable way between two places with an A* search over the cells a walker can
 * stand in. `find_path` first settles both ends onto the ground, then asks `Ground` where a step
 * in each level direction leads. The cheapest known cost and the predecessor of each reached cell
 * are kept in `Visits`, from which `trace_back` rebuilds the way.
 */
#include "engine/objects/path_search.h"

#include <algorithm>
#include <cstdlib>
#include <queue>
#include <tuple>
#include <unordered_map>

namespace loam {
namespace {

constexpr NodePos level_directions[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

// Both the cost of a move and the estimate of what remains. A step ahead that drops two nodes
// costs 3, so the estimate never exceeds the true remainder, and the first arrival at the goal is
// a shortest one.
int steps_between(NodePos a, NodePos b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
}

/// Where a walker can stand and go.
class Ground {
 public:
  Ground(const Map& map, const PathLimits& limits) : map_(map), limits_(limits) {}

  /// An end of the way may lie in a slab that its owner stands on, or in mid-jump.
  std::optional<NodePos> standing_place_at(NodePos pos) const {
    if (is_open(pos)) return drop_from(pos, std::max(limits_.max_drop, 1));
    return is_open(pos.above()) ? drop_from(pos.above(), 0) : std::nullopt;
  }

  std::optional<NodePos> step(NodePos from, NodePos direction) const {
    const NodePos ahead = from + direction;
    if (is_open(ahead)) return drop_from(ahead, limits_.max_drop);
    if (limits_.barriers && limits_.barriers->contains(map_.get(ahead))) return std::nullopt;
    // The walker's own column must be open as far up as it jumps. The first open cell ahead has
    // the blocked one right below it, hence a drop of 0.
    for (int up = 1; up <= limits_.max_jump && is_open(from.above(up)); ++up) {
      if (is_open(ahead.above(up))) return drop_from(ahead.above(up), 0);
    }
    return std::nullopt;
  }

 private:
  bool is_open(NodePos pos) const {
    const Node node = map_.get(pos);
    return node.is_air() || (!node.is_ignore() && !map_.def_at(pos).walkable);
  }

  // Expects `pos` to be open. With `most` 3 the result lies at most three nodes lower; a deeper
  // fall, or a floor that is not loaded, gives nothing.
  std::optional<NodePos> drop_from(NodePos pos, int most) const {
    for (int fallen = 0; fallen <= most; ++fallen, pos = pos.below()) {
      if (is_open(pos.below())) continue;
      if (map_.get(pos.below()).is_ignore()) break;
      return pos;
    }
    return std::nullopt;
  }

  const Map& map_;
  const PathLimits& limits_;
};

struct Visit {
  int cost = 0;
  NodePos previous;
};
using Visits = std::unordered_map<std::uint64_t, Visit>;

struct Candidate {
  int estimate = 0;
  int cost = 0;
  NodePos pos;

  /// The more promising one is the greater; among equals, the one that has come further.
  bool operator<(const Candidate& other) const {
    // With equal estimates of 7, a cost of 5 comes out before a cost of 3, being nearer the goal.
    return std::tie(other.estimate, cost, pos) < std::tie(estimate, other.cost, other.pos);
  }
};

std::vector<NodePos> trace_back(const Visits& visits, NodePos start, NodePos goal) {
  std::vector<NodePos> way{goal};
  while (way.back() != start) way.push_back(visits.at(way.back().key()).previous);
  std::reverse(way.begin(), way.end());
  return way;
}

}  // namespace

std::optional<std::vector<NodePos>> find_path(const Map& map, NodePos from, NodePos to,
                                              const PathLimits& limits) {
  const Ground ground(map, limits);
  const std::optional<NodePos> start = ground.standing_place_at(from);
  const std::optional<NodePos> goal = ground.standing_place_at(to);
  if (!start || !goal) return std::nullopt;
  const Box span = Box::between(*start, *goal);
  const NodePos margin = NodePos{1, 1, 1} * limits.search_distance;
  const Box bounds{span.min - margin, span.max + margin};

  Visits visits{{start->key(), {}}};
  std::priority_queue<Candidate> open;
  open.push({.pos = *start});
  while (!open.empty()) {
    const Candidate here = open.top();
    open.pop();
    if (here.pos == *goal) return trace_back(visits, *start, *goal);
    // A cell is pushed again when a cheaper way to it turns up; this drops the outdated entry.
    if (here.cost > visits[here.pos.key()].cost) continue;
    for (NodePos direction : level_directions) {
      const std::optional<NodePos> next = ground.step(here.pos, direction);
      if (!next || !bounds.contains(*next)) continue;
      const Visit visit{here.cost + steps_between(here.pos, *next), here.pos};
      const auto [known, is_new] = visits.try_emplace(next->key(), visit);
      if (!is_new && known->second.cost <= visit.cost) continue;
      known->second = visit;
      open.push({visit.cost + steps_between(*next, *goal), visit.cost, *next});
    }
  }
  return std::nullopt;
}

}  // namespace loam
