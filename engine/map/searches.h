// Looking for nodes by type. Blocks that hold none of the wanted types are passed over unread.
#pragma once

#include <optional>
#include <vector>

#include "engine/map/block_index.h"

namespace loam {

/// False only when the box is sure to hold none.
bool may_lie_in(const BlockIndex& blocks, const Box& box, const NodeSet& wanted);
std::optional<NodePos> find_nearest(const BlockIndex& blocks, NodePos centre, int radius,
                                    const NodeSet& wanted);
std::vector<NodePos> find_all(const BlockIndex& blocks, const Box& box, const NodeSet& wanted);
std::vector<NodePos> find_all_unregistered(const BlockIndex& blocks, const Box& box, const ItemTypes& types);

}  // namespace loam
