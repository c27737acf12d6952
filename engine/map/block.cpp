#include "engine/map/block.h"

#include <cstring>

namespace loam {
namespace {

using CellSpan = std::span<const Node, block_volume>;

bool all_alike(CellSpan cells) {
  return std::memcmp(cells.data(), cells.data() + 1, cells.size_bytes() - sizeof(Node)) == 0;
}

bool add_once(std::vector<ContentId>& ids, ContentId id) {
  if (std::find(ids.begin(), ids.end(), id) != ids.end()) return false;
  ids.push_back(id);
  return true;
}

std::vector<ContentId> types_among(CellSpan cells) {
  ContentId last = cells[0].id;
  std::vector<ContentId> ids{last};
  for (int row = 0; row < block_volume; row += block_size) {
    if (row > 0 && std::memcmp(&cells[row], &cells[row - block_size], block_size * sizeof(Node)) == 0)
      continue;
    for (const Node node : cells.subspan(row, block_size)) {
      if (node.id != last) add_once(ids, last = node.id);
    }
  }
  return ids;
}

}  // namespace

Block::Block(BlockPos pos, CellSpan cells) : Block(pos, cells[0]) {
  if (all_alike(cells)) return;
  adopt(std::make_unique<Mixture>());
  std::copy(cells.begin(), cells.end(), mixture_->cells.begin());
  mixture_->contents = types_among(cells);
  mixture_->contents_exact = true;
}

bool Block::put(int index, Node node) {
  assert(index >= 0 && index < block_volume && "a cell index is made by cell_index");
  Node& cell = writable_cells()[index];
  cell.id = node.id;
  cell.param2 = node.param2;
  mixture_->contents_exact = false;
  return add_once(mixture_->contents, node.id);
}

void Block::set_all_light(std::uint8_t light) {
  uniform_.light = light;
  if (is_uniform()) return;
  for (Node& cell : mixture_->cells) cell.light = light;
}

void Block::compact() {
  if (extras_) {
    std::erase_if(extras_->metadata, [](const auto& entry) { return entry.second.empty(); });
    if (extras_->metadata.empty() && extras_->timers.empty() && extras_->unsettled.none()) extras_.reset();
  }
  if (is_uniform()) return;
  // Cells of two known types cannot all be alike: a block that was only lit again is not read through.
  if (mixture_->contents_exact && mixture_->contents.size() > 1) return;
  if (!all_alike(mixture_->cells)) {
    if (!mixture_->contents_exact) mixture_->contents = types_among(mixture_->cells);
    mixture_->contents_exact = true;
    return;
  }
  uniform_ = cells_[0];
  cells_ = &uniform_;
  index_mask_ = 0;
  mixture_.reset();
}

BlockExtras& Block::make_extras() {
  if (!extras_) extras_ = std::make_unique<BlockExtras>();
  return *extras_;
}

void Block::set_sky(const BlockColumns& columns) {
  open_sky_ = columns.all();
  partial_sky_ = open_sky_ || columns.none() ? nullptr : std::make_unique<BlockColumns>(columns);
}

void Block::expand() {
  adopt(std::make_unique<Mixture>());
  mixture_->cells.fill(uniform_);
  mixture_->contents = {uniform_.id};
  mixture_->contents_exact = true;
}

void Block::adopt(std::unique_ptr<Mixture> mixture) {
  mixture_ = std::move(mixture);
  cells_ = mixture_->cells.data();
  index_mask_ = block_volume - 1;
}

}  // namespace loam
