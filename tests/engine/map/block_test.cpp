/*
 * Compares a Block with a plain array that receives the same writes, to show that its storage does
 * not alter what is read. Twin applies each change to both sides, and differing_cells counts where
 * they disagree. The tests vary the number of kinds, the light and the moments of compaction.
 */
#include "engine/map/block.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace loam {
namespace {

// Spreads a number over the id, light and param2 in turn: 1800 gives id 10 + 1 = 11, light 257 %
// 256 = 1 and param2 257 / 256 = 1.
Node node_of(int kind) {
  return {static_cast<ContentId>(10 + kind % 7), static_cast<std::uint8_t>(kind / 7 % 256),
          static_cast<std::uint8_t>(kind / 7 / 256)};
}

/// A block and a plain array of what it should hold, written alike.
struct Twin {
  Block block{BlockPos{}, node_of(0)};
  Block::Cells expected;

  Twin() { expected.fill(node_of(0)); }

  // A put takes the id and param2 and leaves the cell's light as it was, so the array has to do
  // the same.
  void put(int index, Node node) {
    block.put(index, node);
    expected[index] = {node.id, expected[index].light, node.param2};
  }
  void set_light(int index, std::uint8_t light) {
    block.set_light(index, light);
    expected[index].light = light;
  }
  void set_all_light(std::uint8_t light) {
    block.set_all_light(light);
    for (Node& cell : expected) cell.light = light;
  }
  int differing_cells() const {
    int differing = 0;
    for (int index = 0; index < block_volume; ++index) differing += block[index] != expected[index];
    return differing;
  }
};

TEST(Block, EveryCellReadsAsWrittenHoweverManyKindsOfNodeItHolds) {
  for (const int kinds : {2, 3, 5, 17, 300, block_volume}) {
    Twin twin;
    for (int index = 0; index < block_volume; ++index)
      twin.put(index * 7 % block_volume, node_of(index % kinds));
    for (int index = 0; index < block_volume; index += 3) twin.set_light(index, index % 16);
    EXPECT_EQ(twin.differing_cells(), 0) << kinds << " kinds";
    twin.block.compact();
    EXPECT_EQ(twin.differing_cells(), 0) << kinds << " kinds, compacted";
    // node_of has seven ids, so the list of types stops growing at 7 however many kinds there are.
    EXPECT_EQ(Block(BlockPos{}, twin.expected).contents().size(), std::min(kinds, 7));
  }
}

TEST(Block, ACellThatChangesEndlesslyLeavesTheOthersAlone) {
  Twin twin;
  twin.put(1, node_of(1));
  // Rewrites one cell more than 12,000 times, far more often than the block has cells.
  for (int kind = 2; kind < 3 * block_volume; ++kind) twin.put(2, node_of(kind));
  EXPECT_EQ(twin.differing_cells(), 0);
}

TEST(Block, ReadsAsWrittenThroughAnyMixOfWritesLightingAndCompaction) {
  for (const int kinds : {3, 40, 3 * block_volume}) {
    Random random(kinds);
    Twin twin;
    for (int write = 0; write < 4 * block_volume; ++write) {
      // Half of the writes go to the first 16 cells, so these are overwritten again and again. The
      // seed is the number of kinds, which makes a failure repeatable.
      const int index = random.one_in(2) ? random.range(0, 15) : random.range(0, block_volume - 1);
      if (random.one_in(2)) {
        twin.put(index, node_of(random.range(0, kinds - 1)));
      } else {
        twin.set_light(index, random.range(0, 15));
      }
      if (random.one_in(1000)) twin.set_all_light(random.range(0, 15));
      if (random.one_in(500)) twin.block.compact();
    }
    EXPECT_EQ(twin.differing_cells(), 0) << kinds << " kinds";
  }
}

TEST(Block, CellsThatDifferedOnlyInLightBecomeOneNode) {
  Twin twin;
  for (int index = 0; index < block_volume; ++index) twin.set_light(index, index % 4);
  // The four light values become one, leaving cells that are equal. The check for a uniform block
  // comes after compact, which does the merging.
  twin.block.set_all_light(15);
  EXPECT_EQ(twin.block[5], (Node{node_of(0).id, 15, 0}));
  twin.block.compact();
  EXPECT_TRUE(twin.block.is_uniform());
}

}  // namespace
}  // namespace loam
