// Liquids move only where something has disturbed them. A disturbed cell takes on what its neighbours give
// it, and if that changes it, disturbs them in turn.
//
// Flowing liquid has the level 7 beside a source and below any liquid, and one less for each node that it
// runs on level ground.
#pragma once

#include <cstdint>
#include <deque>

#include "engine/map/block_store.h"

namespace loam {

class Map;

inline constexpr int highest_flow_level = 7;
constexpr int flow_level(Node node) { return node.param2 & highest_flow_level; }

class Liquids {
 public:
  Liquids(Map& map, const ItemTypes& types, BlockStore& store, const Clock& clock, Log& log)
      : map_(map), types_(types), store_(store), clock_(clock), log_(log), kinds_(types) {}

  void node_changed(MapCell cell, Node old_node);
  /// Takes up the flow that was under way when the block was saved.
  void block_loaded(Block& block);
  /// Lets in what had flowed up to the edge of the land.
  void block_generated(Block& block);
  void step();

 private:
  /// What the nodes of one liquid share.
  struct Kind {
    ContentId source = ContentId::ignore, flowing = ContentId::ignore;
    int lowest_level = 0;
    int viscosity = 1;
    bool renewable = false;
  };

  bool is_liquid(Node node) const;
  bool is_floodable(Node node) const;
  bool can_change(Node node) const;
  Kind kind_of(Node liquid);
  void disturb(MapCell cell);
  void disturb_around(MapCell cell);
  void update(NodePos pos);
  Node due_at(MapCell cell);
  int level_given_by(MapCell neighbour);
  bool renews(MapCell cell, const Kind& kind);
  void flood(NodePos pos, Node old_node, Node liquid);

  Map& map_;
  const ItemTypes& types_;
  BlockStore& store_;
  const Clock& clock_;
  Log& log_;

  std::deque<NodePos> disturbed_;
  /// How many at the front of the queue belong to the present round.
  std::size_t left_in_round_ = 0;
  std::int64_t last_beat_ = 0, round_ = 0;
  /// Filled as liquids are met.
  TypeCache<Kind> kinds_;
};

}  // namespace loam
