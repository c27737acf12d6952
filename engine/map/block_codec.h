// A block as it is stored, before compression:
//
//     version, load actions passed, sky columns
//     the names of its types
//     four planes of one byte a cell: the name's number (low, high), the light, `param2`
//     metadata, timers and unsettled liquid, each by cell
//
// A plane whose cells all agree is that one byte.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/map/block.h"

namespace loam {

std::string encode_block(const Block& block, const ItemTypes& types);
/// Safe on any bytes: what is not a block throws `Error`. Aliases are resolved, unknown names kept.
std::unique_ptr<Block> decode_block(BlockPos pos, std::string_view bytes, const ItemTypes& types);

}  // namespace loam
