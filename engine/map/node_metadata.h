#pragma once

#include "engine/map/block_store.h"

namespace loam {

/// Finds the metadata in the loaded blocks. An inventory's key is that of its position.
class NodeMetadata : public InventoryKeeper {
 public:
  explicit NodeMetadata(BlockStore& store) : store_(store) {}

  /// Null where there is none.
  const Metadata* find(NodePos pos) const;
  /// Null where nothing is loaded.
  Metadata* to_change(NodePos pos);
  void clear(MapCell cell);

  const InventoryLists* lists(std::uint64_t key) const override;
  InventoryLists* lists_to_change(std::uint64_t key) override;

 private:
  BlockStore& store_;
};

}  // namespace loam
