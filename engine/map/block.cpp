/*
 * Keeps a block's cells either as one node or as a palette with packed entry numbers, and moves
 * between the two forms. Writing through `put` or `set_light` first expands a uniform block, and
 * `write_new` widens the entries when the palette outgrows them; `compact` goes the other way.
 * Reads go through the raw pointers `palette_` and `words_`, so whatever replaces or grows those
 * vectors has to point them anew. Whatever renumbers the palette must also reset the hints and
 * `recent_`, and rewrite the words if an entry moved.
 */
#include "engine/map/block.h"

#include <cstring>

namespace loam {
namespace {

using CellSpan = std::span<const Node, block_volume>;

// Keeps the ids in the order of their first adding, and gives whether this one was new.
bool add_once(std::vector<ContentId>& ids, ContentId id) {
  if (std::find(ids.begin(), ids.end(), id) != ids.end()) return false;
  ids.push_back(id);
  return true;
}

/// A width that divides a word, so that no cell straddles two.
int bits_for(std::size_t entries) {
  // One entry needs 0 bits, 2 need 1, 3 need 2, 5 need 4, 17 need 8 and 257 need 16.
  int bits = 0;
  while (std::size_t{1} << bits < entries) bits = bits == 0 ? 1 : 2 * bits;
  return bits;
}

/// Runs `work.operator()<bits>()`: a width known to the compiler lets it pack and unpack whole words at a
/// time.
void at_width(int bits, const auto& work) {
  switch (bits) {
    case 1:
      return work.template operator()<1>();
    case 2:
      return work.template operator()<2>();
    case 4:
      return work.template operator()<4>();
    case 8:
      return work.template operator()<8>();
    case 16:
      return work.template operator()<16>();
  }
  // Width 0 has no words to work on, so it falls through to here without running `work`.
  assert(bits == 0 && "bits_for gives a width that divides a word");
}

void unpack(const std::uint32_t* words, int bits, Block::Entries& entries) {
  if (bits == 0) entries.fill(0);
  at_width(bits, [&]<int width>() {
    constexpr int per_word = 32 / width;
    constexpr std::uint32_t mask = (1U << width) - 1;
    for (int word = 0; word < block_volume / per_word; ++word) {
      // The first cell lies in the lowest bits. At width 4 a word holds 8 cells, so cell 10 is in
      // word 1, shifted by 8.
      for (int n = 0; n < per_word; ++n) entries[word * per_word + n] = words[word] >> n * width & mask;
    }
  });
}

}  // namespace

Block::Entries Block::Packed::entries() const {
  assert(words.size() == std::size_t{block_volume} * bits / 32 && "the words hold every cell");
  Entries entries;
  unpack(words.data(), bits, entries);
  return entries;
}

// Tries the hinted entry, then searches the whole palette. The size check covers a palette just
// emptied, whose hints are all 0.
int Block::Mixture::find(Node node) {
  std::uint8_t& hinted = hint(node);
  if (hinted < palette.size() && palette[hinted] == node) return hinted;
  const auto found = std::find(palette.begin(), palette.end(), node);
  const int entry = static_cast<int>(found - palette.begin());
  if (found == palette.end()) palette.push_back(node);
  // A hint is one byte, so entry 300 is noted as 255. That is still an entry of the palette, and
  // comparing the node there tells whether it fits.
  hinted = static_cast<std::uint8_t>(std::min(entry, 255));
  return entry;
}

Block::Block(BlockPos pos, CellSpan cells) : Block(pos, cells[0]) {
  mix(cells);
  if (is_uniform()) return;
  // The palette lists the nodes in the order in which the cells first show them, and so their types too.
  for (const Node node : mixture_->palette) add_once(mixture_->contents, node.id);
  mixture_->contents_exact = true;
}

Block::Block(BlockPos pos, CellSpan cells, std::vector<ContentId> contents) : Block(pos, cells[0]) {
  mix(cells);
  // `contents_exact` stays false, because the given list may name types that no cell has;
  // `compact` then counts them. A uniform block drops the list.
  if (!is_uniform()) mixture_->contents = std::move(contents);
}

Block::Cells Block::cells() const {
  Cells cells;
  if (is_uniform()) {
    cells.fill(uniform_);
    return cells;
  }
  const Entries entries = unpacked();
  for (int index = 0; index < block_volume; ++index) cells[index] = palette_[entries[index]];
  return cells;
}

Block::Packed Block::packed() const {
  if (is_uniform()) return {{uniform_}, {}, 0};
  return {mixture_->palette, mixture_->words, bits_};
}

bool Block::put(int index, Node node) {
  assert(index >= 0 && index < block_volume && "a cell index is made by cell_index");
  if (is_uniform()) expand();
  write(index, {node.id, (*this)[index].light, node.param2});
  // The overwritten cell may have been the last of its type, so the list may now name one type too
  // many.
  mixture_->contents_exact = false;
  return add_once(mixture_->contents, node.id);
}

// No type comes or goes here, so `contents` and `contents_exact` stay as they are.
void Block::set_light(int index, std::uint8_t light) {
  assert(index >= 0 && index < block_volume && "a cell index is made by cell_index");
  if (is_uniform()) expand();
  Node node = (*this)[index];
  node.light = light;
  write(index, node);
}

void Block::set_all_light(std::uint8_t light) {
  uniform_.light = light;
  if (is_uniform()) return;
  // Nodes that differed only in their light are one node now.
  const std::vector<Node> old = std::exchange(mixture_->palette, {});
  forget_hints();
  std::vector<std::uint16_t> renumbered(old.size());
  bool merged = false;
  for (std::size_t entry = 0; entry < old.size(); ++entry) {
    // With light 3 and 5 on one type and then another type, entries 0, 1, 2 become 0, 0, 1.
    // Without a merge each entry gets its own number back, so the words still hold.
    renumbered[entry] = mixture_->find({old[entry].id, light, old[entry].param2});
    merged |= renumbered[entry] != entry;
  }
  point_into_mixture();
  if (!merged) return;
  // `words_` and `bits_` still describe the old numbering here; `pack` replaces both.
  Entries entries = unpacked();
  for (std::uint16_t& entry : entries) entry = renumbered[entry];
  pack(entries);
}

void Block::compact() {
  if (extras_) {
    // Empty metadata goes first, so that it does not keep the extras alive.
    std::erase_if(extras_->metadata, [](const auto& entry) { return entry.second.empty(); });
    if (extras_->metadata.empty() && extras_->timers.empty() && extras_->unsettled.none()) extras_.reset();
  }
  if (is_uniform()) return;
  // Cells of two known types cannot all be alike: a block that was only lit again is not read through.
  if (mixture_->contents_exact && mixture_->contents.size() > 1) return;
  if (!all_alike()) {
    if (!mixture_->contents_exact) mixture_->contents = recount();
    mixture_->contents_exact = true;
    return;
  }
  // The node is read while the mixture still exists, since reading goes through it. With mask 0
  // and width 0, every index then reads entry 0, which is `uniform_`.
  uniform_ = (*this)[0];
  mixture_.reset();
  palette_ = &uniform_;
  words_ = &no_words;
  bits_ = 0;
  mask_ = 0;
}

BlockExtras& Block::make_extras() {
  if (!extras_) extras_ = std::make_unique<BlockExtras>();
  return *extras_;
}

// Sky that is wholly open or wholly closed is told by `open_sky_` alone; only a mixture of columns
// takes an allocation.
void Block::set_sky(const BlockColumns& columns) {
  open_sky_ = columns.all();
  partial_sky_ = open_sky_ || columns.none() ? nullptr : std::make_unique<BlockColumns>(columns);
}

void Block::write_new(int index, Node node) {
  const int entry = mixture_->find(node);
  recent_ = static_cast<std::uint16_t>(entry);
  // Widening comes before `set_entry`, whose entry must fit the mask. A fifth node at width 2
  // leads to width 4. `palette_` is set again below because adding a node may have moved the
  // vector.
  if (mixture_->palette.size() > std::size_t{1} << bits_) repack();
  palette_ = mixture_->palette.data();
  if (bits_ > 0) set_entry(index, entry);
  // Nodes that the cells no longer hold stay in the palette until this, so that a cell that changes back
  // and forth finds its old entry.
  if (mixture_->palette.size() > block_volume) recount();
}

// The palette holds no node twice, so alike cells have the same entry.
bool Block::all_alike() const {
  // Otherwise the first cell's entry is repeated through a word and compared with each word: entry
  // 3 at width 4 gives 0x33333333.
  if (bits_ == 0) return true;
  std::uint32_t pattern = 0;
  for (int bit = 0; bit < 32; bit += bits_) pattern |= static_cast<std::uint32_t>(entry_at(0)) << bit;
  const std::vector<std::uint32_t>& words = mixture_->words;
  return std::all_of(words.begin(), words.end(), [&](std::uint32_t word) { return word == pattern; });
}

// Starts with the one node and no words, at width 0; the first differing node makes `write_new`
// widen it.
void Block::expand() {
  mixture_ = std::make_unique<Mixture>();
  mixture_->palette = {uniform_};
  mixture_->contents = {uniform_.id};
  mixture_->contents_exact = true;
  recent_ = 0;
  point_into_mixture();
}

void Block::mix(CellSpan cells) {
  auto mixture = std::make_unique<Mixture>();
  Entries entries;
  for (int row = 0; row < block_volume; row += block_size) {
    // A row equal to the one before takes over its entries without looking up any node.
    if (row > 0 && std::memcmp(&cells[row], &cells[row - block_size], block_size * sizeof(Node)) == 0) {
      std::copy_n(&entries[row - block_size], block_size, &entries[row]);
      continue;
    }
    for (int index = row; index < row + block_size; ++index) {
      const bool repeats = index > 0 && cells[index] == cells[index - 1];
      entries[index] = repeats ? entries[index - 1] : mixture->find(cells[index]);
    }
  }
  // All cells are alike, so `mixture_` stays null and the block uniform.
  if (mixture->palette.size() == 1) return;
  mixture_ = std::move(mixture);
  pack(entries);
}

// Callers pass the entries unpacked, since the words they came from are overwritten here. A
// palette of one node at no least width leaves no words at all.
void Block::pack(std::span<const std::uint16_t, block_volume> entries, int least_bits) {
  bits_ = std::max(bits_for(mixture_->palette.size()), least_bits);
  assert(bits_ <= 16 && "a palette lets go of the nodes that no cell holds before it outgrows the cells");
  mask_ = static_cast<std::uint16_t>((1U << bits_) - 1);
  std::vector<std::uint32_t>& words = mixture_->words;
  words.assign(block_volume * bits_ / 32, 0);
  words.shrink_to_fit();
  at_width(bits_, [&]<int bits>() {
    constexpr int per_word = 32 / bits;
    for (std::size_t word = 0; word < words.size(); ++word) {
      std::uint32_t packed = 0;
      for (int n = 0; n < per_word; ++n) packed |= std::uint32_t{entries[word * per_word + n]} << n * bits;
      words[word] = packed;
    }
  });
  point_into_mixture();
}

// A block that is being written, most often lit, is likely to gain more nodes: it is widened by more than
// the one node needs, so that it is not widened again for each of the next few.
void Block::repack() { pack(unpacked(), bits_for(2 * mixture_->palette.size())); }

Block::Entries Block::unpacked() const {
  Entries entries;
  unpack(words_, bits_, entries);
  return entries;
}

std::vector<ContentId> Block::recount() {
  const std::vector<Node> old = std::exchange(mixture_->palette, {});
  forget_hints();
  std::vector<ContentId> types;
  // `block_volume` marks an entry not yet met. It cannot be a real number, as 4096 cells show at
  // most 4096 nodes, numbered from 0 to 4095.
  std::vector<std::uint16_t> renumbered(old.size(), block_volume);
  Entries entries = unpacked();
  for (std::uint16_t& entry : entries) {
    std::uint16_t& renumbered_entry = renumbered[entry];
    if (renumbered_entry == block_volume) {
      // Nodes are numbered as the cells first show them; those that no cell shows are left behind
      // in `old`.
      renumbered_entry = static_cast<std::uint16_t>(mixture_->palette.size());
      mixture_->palette.push_back(old[entry]);
      add_once(types, old[entry].id);
    }
    entry = renumbered_entry;
  }
  pack(entries);
  return types;
}

void Block::forget_hints() {
  mixture_->hints.fill(0);
  recent_ = 0;
}

// Without words, reading at width 0 still looks at one word, so `words_` then points to
// `no_words`.
void Block::point_into_mixture() {
  palette_ = mixture_->palette.data();
  words_ = mixture_->words.empty() ? &no_words : mixture_->words.data();
}

}  // namespace loam
