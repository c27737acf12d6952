/*
 * Reaches metadata through the extras of loaded blocks, by position or by an inventory's key,
 * which is first turned back into a position. Reading creates nothing, whereas asking to change
 * creates the extras and the entry.
 */
#include "engine/map/node_metadata.h"

namespace loam {

const Metadata* NodeMetadata::find(NodePos pos) const {
  const MapCell cell = store_.find_cell(pos);
  if (!cell || !cell.block->extras()) return nullptr;
  const auto& metadata = cell.block->extras()->metadata;
  const auto found = metadata.find(cell.index);
  return found == metadata.end() ? nullptr : &found->second;
}

Metadata* NodeMetadata::to_change(NodePos pos) {
  const MapCell cell = store_.find_cell(pos);
  if (!cell) return nullptr;
  // Marked before the caller writes, since nothing reports the write itself.
  store_.mark_changed(*cell.block);
  return &cell.block->make_extras().metadata[cell.index];
}

void NodeMetadata::clear(MapCell cell) {
  BlockExtras* extras = cell.block->extras();
  // Only a real removal marks the block.
  if (extras && extras->metadata.erase(cell.index) > 0) store_.mark_changed(*cell.block);
}

const InventoryLists* NodeMetadata::lists(std::uint64_t key) const {
  const Metadata* metadata = find(NodePos::from_key(key));
  return metadata ? &metadata->lists : nullptr;
}

InventoryLists* NodeMetadata::lists_to_change(std::uint64_t key) {
  Metadata* metadata = to_change(NodePos::from_key(key));
  return metadata ? &metadata->lists : nullptr;
}

}  // namespace loam
