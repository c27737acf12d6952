#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/map/map.h"
#include "engine/objects/cells_seen.h"

namespace loam {

/// The land as the boxes that bodies collide with. What is not loaded is solid.
class NodeBoxes {
 public:
  NodeBoxes(const ItemTypes& types, const Map& map) : types_(types), map_(map) {}

  /// Replaces `boxes` by all that reach into the region, and perhaps a few more. What `seen` holds is used
  /// where it still holds, and replaced by what this look finds.
  void gather(const Aabb& region, std::vector<Aabb>& boxes, CellsSeen* seen = nullptr);
  /// What `seen` holds answers where it can.
  bool is_solid_cube(NodePos pos, const CellsSeen* seen = nullptr) const;
  bool holds_any(const Box& box, const NodeSet& nodes) const { return !map_.find_in(box, nodes).empty(); }

 private:
  void study_types();
  bool still_holds(const CellsSeen& seen) const {
    return seen.land_revision == map_.land_revision() && seen.types_revision == types_.revision();
  }
  static void add_cubes(const CellsSeen& seen, std::vector<Aabb>& boxes);
  void add_shape(NodePos pos, Node node, std::vector<Aabb>& boxes) const;
  void add_connected(NodePos pos, Node node, const ConnectedBoxes& shape, std::vector<Aabb>& boxes) const;
  bool connects(NodePos pos, Node node, NodePos direction) const;

  const ItemTypes& types_;
  const Map& map_;
  std::optional<std::uint32_t> studied_revision_;
  /// The types whose boxes reach beyond their cell, by up to one node.
  const NodeSet* overhanging_ = nullptr;
  std::unordered_map<ContentId, const NodeSet*> connects_to_;
};

}  // namespace loam
