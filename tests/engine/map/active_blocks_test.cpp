/*
 * Checks which blocks the map keeps active and loaded as viewpoints move, blocks are forced and
 * areas are emerged. The tests move viewpoints or queue work, let steps pass, and compare the set
 * that the listener callbacks of BareMap maintain with what should be there.
 */
#include "tests/engine/map/bare_map.h"
#include "tests/world.h"

namespace loam {
namespace {

TEST(ActiveBlocks, AreExactlyThoseAroundTheViewpoints) {
  BareMap map;
  Random random(3);
  std::vector<BlockPos> viewpoints;
  for (int round = 0; round < 30; ++round) {
    // Viewpoints that remain keep their place from the round before, and added ones start at the
    // origin, so neighbouring ranges overlap often.
    viewpoints.resize(random.range(0, 4));
    for (BlockPos& viewpoint : viewpoints) viewpoint.x += random.range(-1, 1);
    const int range = round < 20 ? 1 : 2;
    map->set_viewpoints(viewpoints, range);
    // Skipping the activation makes the next round apply two moves at once.
    if (round % 3 == 0) continue;
    map->activate_now();

    std::set<BlockPos> expected;
    for (const BlockPos viewpoint : viewpoints) {
      for (const NodePos numbers : Box::around(as_numbers(viewpoint), range))
        expected.insert(as_block(numbers));
    }
    ASSERT_EQ(map.active, expected) << round;
  }
}

TEST(ActiveBlocks, LandComesAChunkAStepAheadOfAWalkerAndGoesBehind) {
  BareMap map;
  map.stand_at({}, 1);
  std::size_t most_loaded = 0;
  for (BlockPos walker; walker.x < 100; ++walker.x) {
    map->set_viewpoints({&walker, 1}, 1);
    // 80 steps of 0.05 make 4 seconds for each block walked.
    for (int step = 0; step < 80; ++step) {
      const int before = map.chunks_generated;
      map.step();
      ASSERT_LE(map.chunks_generated, before + 1);
    }
    ASSERT_TRUE(map->is_active({walker.x + 1, 1, 1}));
    ASSERT_TRUE(map->is_loaded(BlockPos{walker.x + 2, 0, 0}.origin()));
    // Generated blocks need a save before they can leave memory. The bound below is three chunks
    // of 5 * 5 * 5 blocks.
    map.save();
    most_loaded = std::max(most_loaded, map->loaded_block_count());
  }
  EXPECT_LE(most_loaded, 3 * 125);
}

TEST(ActiveBlocks, AForcedBlockStaysUntilTheLastRelease) {
  BareMap map;
  const NodePos far{500, 0, 0};
  map->force_load(far);
  map->force_load(far.above());
  // Both positions lie in one block, so this is the first of two releases and the block has to
  // stay.
  map->release_force_load(far);
  map.wait(40);
  map.save();
  EXPECT_THAT(map.active, ElementsAre(BlockPos::of(far)));
  EXPECT_EQ(map->loaded_block_count(), 1);

  map->release_force_load(far);
  map.wait(10);
  map.save();
  EXPECT_THAT(map.active, IsEmpty());
  EXPECT_EQ(map->loaded_block_count(), 0);
}

TEST(EmergeQueue, ReportsEachBlockOnceEvenBesideAJobAsLargeAsTheMap) {
  BareMap map;
  map->emerge(Box::around({}, 100'000), {});
  std::set<BlockPos> emerged;
  // Nodes 0 to 100 touch blocks 0 to 6 on each axis. The callback counts down before comparing, so
  // it expects 342 first and 0 last.
  std::int64_t expected_remaining = 7 * 7 * 7;
  map->emerge({{0, 0, 0}, {100, 100, 100}}, [&](BlockPos block, std::int64_t remaining) {
    EXPECT_TRUE(map->is_loaded(block.origin()));
    EXPECT_EQ(remaining, --expected_remaining);
    emerged.insert(block);
  });
  map.wait(2);
  EXPECT_THAT(emerged, SizeIs(7 * 7 * 7));
  EXPECT_LE(map.chunks_generated, 40);
}

}  // namespace
}  // namespace loam
