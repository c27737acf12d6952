// The map as signals see it: blocks that are not loaded are fetched, and switches can be taken back.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/map/map.h"

namespace loam {

/// No other code runs while a transaction is open, so switches go straight into the map and only the way back
/// is kept: the cost follows the nodes that are switched, not the blocks that they lie in.
class CircuitTransaction {
 public:
  explicit CircuitTransaction(Map& map) : map_(map) {}

  /// Aborts one that is still open.
  void vm_begin();
  void vm_commit();
  void vm_abort();

  /// "ignore" where no land has been generated.
  Node get_node_force(NodePos pos) const {
    const Node node = map_.get(pos);
    return node.is_ignore() ? map_.get_loading(pos) : node;
  }
  /// Changes the type alone and runs no handler. Outside a transaction it is final.
  void swap_node_force(NodePos pos, ContentId id);

  Node vm_get_node(NodePos pos) const { return get_node_force(pos); }
  void vm_swap_node(NodePos pos, ContentId id) { swap_node_force(pos, id); }

 private:
  /// Small, for a large network's list of them shares the cache with its nodes.
  struct Switched {
    std::int16_t x, y, z;
    ContentId before;
  };

  Map& map_;
  bool open_ = false;
  std::vector<Switched> switched_;
};

}  // namespace loam
