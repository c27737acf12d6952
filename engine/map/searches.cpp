/*
 * Searches boxes for nodes by type, asking each block whether it may hold a wanted type before its
 * cells are read. may_lie_in() gives that quick answer alone, and find_nearest() uses it to avoid
 * walking its shells in vain. An unloaded block counts as filled with `ignore` in these checks.
 */
#include "engine/map/searches.h"

namespace loam {
namespace {

bool block_may_hold(const Block* block, const auto& is_wanted) {
  return block ? block->may_hold(is_wanted) : is_wanted(ContentId::ignore);
}

std::vector<NodePos> find_matching(const BlockIndex& blocks, const Box& box, const auto& is_wanted) {
  std::vector<NodePos> found;
  const Box touched = blocks_touching(box);
  for (const NodePos numbers : touched) {
    const Block* block = blocks.find(as_block(numbers));
    if (!block_may_hold(block, is_wanted)) continue;
    for (const NodePos pos : box.intersection(Box::of(as_block(numbers)))) {
      // An unloaded block gets this far only if `ignore` is wanted, and then all its positions in
      // the box match.
      if (!block || is_wanted((*block)[cell_index(pos)].id)) found.push_back(pos);
    }
  }
  // Hits come block by block, so a box over several blocks may need sorting to give one order by
  // position.
  if (!std::is_sorted(found.begin(), found.end())) std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

bool may_lie_in(const BlockIndex& blocks, const Box& box, const NodeSet& wanted) {
  const auto is_wanted = [&](ContentId id) { return wanted.contains(id); };
  for (const NodePos numbers : blocks_touching(box)) {
    if (block_may_hold(blocks.find(as_block(numbers)), is_wanted)) return true;
  }
  return false;
}

std::optional<NodePos> find_nearest(const BlockIndex& blocks, NodePos centre, int radius,
                                    const NodeSet& wanted) {
  if (!may_lie_in(blocks, Box::around(centre, radius), wanted)) return std::nullopt;
  // Starts at 1, so the centre itself is never returned. Nearness goes by cubic shells: a corner
  // of shell 1 comes before a straight distance of 2.
  for (int shell = 1; shell <= radius; ++shell) {
    for (int x = -shell; x <= shell; ++x) {
      for (int y = -shell; y <= shell; ++y) {
        const bool runs_along_shell = std::abs(x) == shell || std::abs(y) == shell;
        // Off the x and y faces only the two z ends belong to the shell: in shell 2, x = 0 and y =
        // 1 visit just z = -2 and z = 2.
        for (int z = -shell; z <= shell; z += runs_along_shell ? 1 : 2 * shell) {
          const NodePos pos = centre + NodePos{x, y, z};
          if (wanted.contains(blocks.node_at(pos))) return pos;
        }
      }
    }
  }
  return std::nullopt;
}

std::vector<NodePos> find_all(const BlockIndex& blocks, const Box& box, const NodeSet& wanted) {
  return find_matching(blocks, box, [&](ContentId id) { return wanted.contains(id); });
}

std::vector<NodePos> find_all_unregistered(const BlockIndex& blocks, const Box& box, const ItemTypes& types) {
  return find_matching(blocks, box,
                       [&](ContentId id) { return id != ContentId::ignore && !types.traits(id).registered; });
}

}  // namespace loam
