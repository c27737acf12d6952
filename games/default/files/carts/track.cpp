/*
 * Finds the way along the rails, one node at a time. `check_front_up_down` tests one heading at
 * three slopes, `get_rail_direction` ranks the headings with it, and `pathfinder` repeats that
 * choice to check a cart's position after a step. Nothing is remembered between calls: the caller
 * passes in the last turn and gets the next one back in the `RailChoice`.
 */
#include "games/default/files/carts/track.h"

#include <algorithm>
#include <cmath>

namespace loam {

NodePos velocity_to_dir(Vec3 velocity) {
  // A velocity of (3, -2, 1) gives (1, -1, 0): the lesser level axis is dropped and the slope is
  // kept.
  if (std::abs(velocity.x) > std::abs(velocity.z)) return {get_sign(velocity.x), get_sign(velocity.y), 0};
  return {0, get_sign(velocity.y), get_sign(velocity.z)};
}

bool Track::is_rail(NodePos pos, RailKind kind) const {
  Node node = world_.get(pos);
  if (node.is_ignore()) node = world_.get_loading(pos);
  return rails_.contains(node) && (!kind || item_types_.def(node).group(rail_kind_group) == kind);
}

std::optional<NodePos> Track::check_front_up_down(NodePos pos, NodePos dir, bool may_go_up,
                                                  RailKind kind) const {
  for (int slope : {0, 1, -1}) {
    const NodePos way{dir.x, slope, dir.z};
    if ((slope != 1 || may_go_up) && is_rail(pos + way, kind)) return way;
  }
  return std::nullopt;
}

RailChoice Track::get_rail_direction(NodePos pos, NodePos dir, const std::optional<Controls>& keys,
                                     KeyTurn last_turn, RailKind kind) const {
  const std::optional<NodePos> straight = check_front_up_down(pos, dir, true, kind);
  // A side that a key has just taken is closed for one rail, or a held key would turn the cart twice.
  const auto branch = [&](KeyTurn side) -> std::optional<NodePos> {
    if (keys && last_turn == side) return std::nullopt;
    // A quarter turn on the level: heading (0, 0, 1) has (-1, 0, 0) on its left. The old slope is
    // dropped, and a side rail is tried level or downhill but not uphill.
    const NodePos left{-dir.z, 0, dir.x};
    return check_front_up_down(pos, side == KeyTurn::left ? left : -left, false, kind);
  };

  // On a slope whose rail goes on ahead the keys are ignored.
  if (keys && !(dir.y != 0 && straight)) {
    for (const auto& [side, held] : {std::pair{KeyTurn::left, keys->left}, {KeyTurn::right, keys->right}}) {
      if (const auto way = held ? branch(side) : std::nullopt) return {*way, side};
    }
  }
  if (straight) return {*straight};
  for (KeyTurn side : {KeyTurn::left, KeyTurn::right}) {
    if (const auto way = branch(side)) return {*way};
  }
  if (last_turn != KeyTurn::none) return {};
  return {check_front_up_down(pos, -dir, true, kind).value_or(NodePos{})};
}

std::optional<RailPlace> Track::pathfinder(NodePos pos, RailPlace last, double distance,
                                           const std::optional<Controls>& keys, KeyTurn last_turn,
                                           RailKind kind) const {
  if (pos == last.pos) return std::nullopt;
  // A distance of 1.4 gives two steps, and one of 0.3 still gives one. The cap bounds the work for
  // a very fast cart.
  const int steps = static_cast<int>(std::min<double>(path_distance_max, distance + 1));
  for (int step = 0; step < steps; ++step) {
    // With `none` replaced, `get_rail_direction` never turns back here, so the end of the line
    // yields the zero offset and stops the walk.
    if (last_turn == KeyTurn::none) last_turn = KeyTurn::unknown;
    const RailChoice choice = get_rail_direction(last.pos, last.dir, keys, last_turn, kind);
    last = {last.pos + choice.dir, choice.dir};
    last_turn = choice.turn;
    if (choice.dir == NodePos{}) break;
    if (last.pos == pos) return std::nullopt;
  }
  return last;
}

}  // namespace loam
