// Where the rails lead. A direction is a level unit offset along x or z, with a y of -1 downhill and 1
// uphill; the zero offset means that there is no way on.
#pragma once

#include <optional>

#include "engine/map/map.h"
#include "engine/objects/player.h"

namespace loam {

/// A rail's rating in the group "connect_to_raillike". A cart follows rails of one kind; nothing is any kind.
using RailKind = std::optional<int>;
inline constexpr std::string_view rail_kind_group = "connect_to_raillike";

/// What the choice at the previous rail did with the driver's keys. Only after `none` may a cart turn back.
enum class KeyTurn { none, unknown, left, right };

struct RailChoice {
  NodePos dir;
  KeyTurn turn = KeyTurn::none;
};

struct RailPlace {
  NodePos pos, dir;
};

constexpr int get_sign(double number) { return (number > 0) - (number < 0); }

/// Along the faster of the two level axes; z wins a tie.
NodePos velocity_to_dir(Vec3 velocity);

class Track {
 public:
  Track(const ItemTypes& item_types, Map& world) : item_types_(item_types), world_(world) {}

  /// Also where the land is stored but not loaded.
  bool is_rail(NodePos pos, RailKind kind = {}) const;
  /// The direction with the slope of the first rail ahead: level, then up, then down.
  std::optional<NodePos> check_front_up_down(NodePos pos, NodePos dir, bool may_go_up, RailKind kind) const;
  /// A held key's side, straight on, left, right, back: the first that has a rail. `keys` are the driver's.
  RailChoice get_rail_direction(NodePos pos, NodePos dir, const std::optional<Controls>& keys,
                                KeyTurn last_turn, RailKind kind) const;
  /// Follows the rails from `last` for the distance that a cart has covered in one step. Nothing when they
  /// pass `pos`; otherwise the cart has overshot a bend or an end, and this is where it belongs.
  std::optional<RailPlace> pathfinder(NodePos pos, RailPlace last, double distance,
                                      const std::optional<Controls>& keys, KeyTurn last_turn,
                                      RailKind kind) const;

  /// The most rails that `pathfinder` follows.
  int path_distance_max = 3;

 private:
  const ItemTypes& item_types_;
  Map& world_;
  const NodeSet& rails_ = item_types_.node_set({"group:rail"});
};

}  // namespace loam
