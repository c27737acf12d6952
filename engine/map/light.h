// Every node has two light levels: by day, from the sun and the light sources, and by night, from the sources
// alone. Light loses one level a node, except that the full sun goes straight down without loss.
//
// The light of all existing blocks agrees across their borders, loaded or not: a change that reaches a stored
// block loads it. So a block needs no light work when it is loaded.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/map/block_store.h"

namespace loam {

/// What a node's light byte comes to at a time of day.
int light_at_time(Node node, double time_of_day);

class Light {
 public:
  Light(const ItemTypes& types, BlockStore& store) : types_(types), store_(store) {}

  bool treats_alike(ContentId a, ContentId b) const;
  /// The work is put off until `settle`, so that many changes share it.
  void node_changed(MapCell cell);
  /// Must be called before light is read, and before any block is unloaded.
  void settle() {
    if (!changed_.empty()) update();
  }

  /// Lights blocks that have just been made, and the land around them. A block comes after the one above it.
  void light_new_blocks(std::span<Block* const> blocks);
  /// The block on that side has been deleted.
  void neighbour_deleted(Block& block, BlockSide side);
  /// Corrects every cell whose light is not what its surroundings give it.
  void repair(Block& block);

 private:
  enum Bank { day, night };
  struct Faded {
    MapCell cell;
    int level;
  };

  static int level(Node node, Bank bank) { return node.light >> 4 * bank & 15; }
  static bool is_clear(NodeTraits traits) { return traits.carries_light || traits.sunlight_propagates; }
  /// What light of that level comes to in a node, entering it by a move towards `side`.
  static int passed_on(int level, BlockSide side, NodeTraits into) {
    if (!is_clear(into)) return 0;
    return level == light_sun && side == side_down && into.sunlight_propagates ? level : level - 1;
  }

  void update();
  void darken(Bank bank);
  void brighten(Bank bank);
  void set_level(MapCell cell, Bank bank, int level);
  void shine_from(MapCell cell, Bank bank) { shining_[bank][level(cell.node(), bank)].push_back(cell); }
  int own_level(MapCell cell, Bank bank);
  bool is_right(MapCell cell);

  BlockColumns sun_entering(Block& block);
  void pour_sun(Block& block);
  void kindle_sources(Block& block);
  void exchange_across(Block& block, BlockSide side);
  void withdraw_assumed_sun(Block& block);

  const ItemTypes& types_;
  BlockStore& store_;
  std::vector<MapCell> changed_;
  std::vector<Faded> faded_;
  /// The cells that may have light to pass on, by bank and level.
  std::array<std::array<std::vector<MapCell>, light_sun + 1>, 2> shining_;
};

}  // namespace loam
