// The map is kept, saved and activated in cubes of 16 x 16 x 16 nodes.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cassert>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/box.h"
#include "engine/items/item_types.h"
#include "engine/map/metadata.h"

namespace loam {

inline constexpr int block_area = block_size * block_size;
inline constexpr int block_volume = block_area * block_size;

/// A node's place in its block: x fastest and y slowest, so that each level layer lies in one piece.
constexpr int cell_index(NodePos pos) { return (pos.y & 15) << 8 | (pos.z & 15) << 4 | (pos.x & 15); }
constexpr NodePos cell_offset(int index) { return {index & 15, index >> 8, index >> 4 & 15}; }

/// One flag for each column of a block, by the cell index of its lowest node.
using BlockColumns = std::bitset<block_area>;

/// By the game clock, so that a timer's block does not change while it runs.
struct RunningTimer {
  double started = 0;
  double timeout = 0;

  double due() const { return started + timeout; }
};

/// What most blocks have none of. Cells are named by their index.
struct BlockExtras {
  std::map<int, Metadata> metadata;
  std::map<int, RunningTimer> timers;
  /// Where a liquid may be about to move.
  std::bitset<block_volume> unsettled;
};

class Block {
 public:
  using Cells = std::array<Node, block_volume>;
  /// Entries of a palette, in the order of the cells.
  using Entries = std::array<std::uint16_t, block_volume>;

  /// The cells as a block keeps them, far less to copy than the cells themselves.
  struct Packed {
    /// Each cell is the entry of `palette` that its `bits` bits in `words` give; every cell is entry 0 when
    /// `bits` is 0.
    std::vector<Node> palette;
    std::vector<std::uint32_t> words;
    int bits = 0;

    Entries entries() const;
  };

  Block(BlockPos pos, Node filler) : pos(pos), uniform_(filler) {}
  Block(BlockPos pos, std::span<const Node, block_volume> cells);
  /// Takes `contents` as they come, unchecked, as the types that the cells may hold.
  Block(BlockPos pos, std::span<const Node, block_volume> cells, std::vector<ContentId> contents);
  Block(const Block&) = delete;

  // A uniform block reads every index as entry 0 of its one-node palette, so that reading takes no branch.
  Node operator[](int index) const {
    assert(index >= 0 && index < block_volume && "a cell index is made by cell_index");
    const unsigned bit = static_cast<unsigned>(index) * bits_;
    return palette_[words_[bit / 32] >> bit % 32 & mask_];
  }
  /// Every cell, quicker than one at a time.
  Cells cells() const;
  Packed packed() const;
  NodePos pos_of(int index) const { return pos.origin() + cell_offset(index); }
  bool is_uniform() const { return !mixture_; }

  /// Leaves the cell's light as it is. Gives whether the type is new to the block.
  bool put(int index, Node node);
  void set_light(int index, std::uint8_t light);
  void set_all_light(std::uint8_t light);
  /// Forgets the types that are gone, and gives the cells up if they are all alike.
  void compact();

  /// Every type that the block holds, and perhaps some that it held before the last `compact`.
  std::span<const ContentId> contents() const {
    return is_uniform() ? std::span(&uniform_.id, 1) : std::span<const ContentId>(mixture_->contents);
  }
  bool may_hold(const auto& is_wanted) const {
    return std::any_of(contents().begin(), contents().end(), is_wanted);
  }
  bool may_hold(const NodeSet& wanted) const {
    return may_hold([&](ContentId id) { return wanted.contains(id); });
  }

  /// Null while there are none.
  BlockExtras* extras() const { return extras_.get(); }
  BlockExtras& make_extras();

  /// The columns that the sun is taken to enter for as long as there is no block above.
  BlockColumns sky() const {
    return partial_sky_ ? *partial_sky_ : open_sky_ ? ~BlockColumns() : BlockColumns();
  }
  void set_sky(const BlockColumns& columns);

  const BlockPos pos;

 private:
  friend class BlockIndex;

  /// What a block needs only when its cells differ: each cell is a number of `bits` that picks its node from
  /// `palette`, so that a block of a few kinds of node, lit alike or not, takes a few bits a cell.
  struct alignas(64) Mixture {
    // What a write reads lies in the first line of the cache.
    /// Where in `palette` a node was last found, by a hash of the node: most writes repeat a recent one.
    std::array<std::uint8_t, 16> hints{};
    /// No node twice.
    std::vector<Node> palette;
    std::vector<std::uint32_t> words;
    /// Names every type that the cells hold.
    std::vector<ContentId> contents;
    /// Whether `contents` names no other type either. Light does not change it, so a block that was only
    /// lit again compacts without a look at its cells.
    bool contents_exact = false;

    std::uint8_t& hint(Node node) { return hints[std::bit_cast<std::uint32_t>(node) * 0x9E3779B1U >> 28]; }
    /// Adds the node if it is new.
    int find(Node node);
  };

  int entry_at(int index) const {
    const unsigned bit = static_cast<unsigned>(index) * bits_;
    return words_[bit / 32] >> bit % 32 & mask_;
  }
  void set_entry(int index, int entry) {
    assert(entry >= 0 && entry <= mask_ && "a block widens before it takes an entry beyond its width");
    const unsigned bit = static_cast<unsigned>(index) * bits_;
    std::uint32_t& word = mixture_->words[bit / 32];
    word = (word & ~(std::uint32_t{mask_} << bit % 32)) | static_cast<std::uint32_t>(entry) << bit % 32;
  }
  /// Writes the cell as `node`, light and all.
  void write(int index, Node node) {
    // Light spreads a level at a time, so a block is mostly written the node that it was written last.
    // Both that entry and a hint are always entries of the palette.
    assert(recent_ < mixture_->palette.size() && "the entry written last is forgotten with its palette");
    if (palette_[recent_] == node && bits_ > 0) [[likely]]
      return set_entry(index, recent_);
    const int hinted = mixture_->hint(node);
    assert(hinted < std::ssize(mixture_->palette) && "hints are forgotten with their palette");
    if (palette_[hinted] == node && bits_ > 0) {
      recent_ = static_cast<std::uint16_t>(hinted);
      return set_entry(index, hinted);
    }
    write_new(index, node);
  }
  void write_new(int index, Node node);
  bool all_alike() const;
  void expand();
  void mix(std::span<const Node, block_volume> cells);
  /// Packs the cells, given as palette entries, in the fewest bits that tell the palette's entries apart.
  void pack(std::span<const std::uint16_t, block_volume> entries, int least_bits = 0);
  void repack();
  Entries unpacked() const;
  /// Drops the nodes that no cell is made of. Gives the types of the cells, in the order of their first
  /// cells.
  std::vector<ContentId> recount();
  /// For a palette that has been made afresh, where every entry may have moved.
  void forget_hints();
  void point_into_mixture();

  // Beside `pos`, where they fill its padding.
  std::uint16_t mask_ = 0;
  std::uint8_t bits_ = 0;
  std::uint16_t recent_ = 0;
  const Node* palette_ = &uniform_;
  const std::uint32_t* words_ = &no_words;
  std::unique_ptr<Block> next_in_bucket_;
  std::unique_ptr<Mixture> mixture_;
  std::unique_ptr<BlockExtras> extras_;
  std::unique_ptr<BlockColumns> partial_sky_;
  Node uniform_;
  bool open_sky_ = false;

  static constexpr std::uint32_t no_words = 0;

 public:
  bool active : 1 = false;
  /// A player or a forced load holds it in memory.
  bool claimed : 1 = false;
  /// How many of the world's run-once load actions the block is past.
  std::uint16_t load_actions_passed = 0;

  // Kept by the store.
  bool changed : 1 = false;
  bool copied_ahead : 1 = false;
  bool listed_as_idle : 1 = false;
  /// One bit for each side on which there is known to be no block, loaded or stored.
  std::uint8_t bare_sides = 0;
  /// In whole seconds of game time.
  std::uint32_t needed_until = 0;
  /// The loaded ones, in the order of `six_directions`.
  std::array<Block*, 6> neighbours{};
};

/// The positions of the blocks that a box of nodes touches, as a box of their own.
constexpr Box blocks_touching(const Box& box) {
  if (box.empty()) return box;
  return {{box.min.x >> 4, box.min.y >> 4, box.min.z >> 4}, {box.max.x >> 4, box.max.y >> 4, box.max.z >> 4}};
}
constexpr BlockPos as_block(NodePos pos) { return {pos.x, pos.y, pos.z}; }
constexpr NodePos as_numbers(BlockPos pos) { return {pos.x, pos.y, pos.z}; }

inline constexpr Box whole_map = Box::around({}, map_limit);
inline constexpr Box all_blocks = blocks_touching(whole_map);

}  // namespace loam
