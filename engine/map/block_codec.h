// A block as it is stored, before compression:
//
//     version, load actions passed, sky columns
//     the names of its types
//     four planes of one byte a cell: the name's number (low, high), the light, `param2`
//     metadata, timers and unsettled liquid, each by cell
//
// A plane whose cells all agree is that one byte.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/map/block.h"

namespace loam {

/// A block as it is at one moment, quick to take and encoded later, on any thread, into the bytes that
/// `encode_block` would have given at that moment.
class BlockImage {
 public:
  BlockImage(const Block& block, const ItemTypes& types);

  std::string encode() const;

 private:
  /// What comes before the planes of the cells, and after them.
  std::string head_, tail_;
  Block::Packed cells_;
  /// Of each entry of the palette, the number of its type's name in the head.
  std::vector<std::uint16_t> numbers_;
  std::size_t name_count_ = 0;
  bool uniform_ = false;
};

std::string encode_block(const Block& block, const ItemTypes& types);
/// Safe on any bytes: what is not a block throws `Error`. Aliases are resolved, unknown names kept.
std::unique_ptr<Block> decode_block(BlockPos pos, std::string_view bytes, const ItemTypes& types);

}  // namespace loam
