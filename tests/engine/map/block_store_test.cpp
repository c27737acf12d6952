/*
 * Checks what reaches the database, when it does, and what comes back. Tests change nodes through
 * BareMap, then save or restart, and read the result through the map or straight from the stored
 * bytes. A block may be copied ahead by prepare_save, written into a transaction by write_changes
 * and released once changes_saved follows the commit, and the tests interrupt this path at
 * different points.
 */
#include "engine/map/block_codec.h"
#include "engine/storage/bytes.h"
#include "tests/engine/map/bare_map.h"
#include "tests/world.h"

namespace loam {
namespace {

// Two neighbouring blocks, (0,0,0) and (1,0,0), in the same chunk.
constexpr NodePos home{1, 2, 3}, next_door{17, 2, 3};

TEST(BlockStore, KeepsUnknownNodesWithTheirContentsAndResolvesAliases) {
  BareMap map;
  map.set(home, "gone:chest");
  map.set(home.above(), "old:stone");
  map.step();  // The block is copied ahead of the save, and then changes again.
  map->meta(home).set("owner", "ann");
  map->inventory(home).set_size("main", 2);
  map->inventory(home).set_stack("main", 1, map.types.stack("gone:gem 3"));
  const Metadata metadata = map->meta(home).copy();
  // Added before the restart, so the stored name is resolved when the block is loaded again.
  map.types.add_alias("old:stone", "stone");
  map.restart();

  // Nothing is loaded after a restart: reading gives ignore and writing is refused until
  // get_loading brings the block in.
  EXPECT_TRUE(map->get(home).is_ignore());
  EXPECT_FALSE(map->set(home, "stone"));
  map->get_loading(home);
  EXPECT_THAT(map->find_unregistered(Box::around(home, 40)), ElementsAre(home));
  EXPECT_EQ(map->name_at(home.above()), "stone");
  EXPECT_EQ(map->meta(home).copy(), metadata);
  EXPECT_EQ(Metadata::from_value(metadata.to_value(), map.types), metadata);
}

TEST(BlockStore, ABlockCopiedAheadOfTheSaveIsSavedAsItIsAtTheSave) {
  BareMap map;
  map.set(home, "stone");
  map.restart();
  map.set(home, "dirt");
  map->prepare_save(0);
  // Changes the block after it was copied, so the first copy is out of date and must not be what
  // gets saved.
  map.set(home.above(), "stone");
  map->meta(home).set("owner", "ann");
  map->prepare_save(0);
  // Changed after the last prepare_save, so the save itself has to pick this block up.
  map.set(next_door, "stone");
  map.restart();

  EXPECT_EQ(map.types.name(map->get_loading(home)), "dirt");
  EXPECT_EQ(map.types.name(map->get_loading(home.above())), "stone");
  EXPECT_EQ(map->meta(home).get("owner"), "ann");
  EXPECT_EQ(map.types.name(map->get_loading(next_door)), "stone");
}

TEST(BlockStore, ASaveStoresItsBlocksAsTheyWereInItsStepThoughTheyChangeBeforeTheyAreWritten) {
  BareMap map;
  map.set(home, "stone");
  map->meta(home).set("owner", "ann");
  map->prepare_save(0);
  // One block has been copied ahead and this one has not, so both ways into the transaction are
  // covered.
  map.set(next_door, "stone");
  Database::Transaction transaction(*map.database);
  map->write_changes(transaction);
  transaction.commit_beside();
  map->changes_saved();
  for (const NodePos pos : {home, next_door}) map.set(pos, "glass");
  map->meta(home).set("owner", "bob");

  for (const NodePos pos : {home, next_door}) {
    const BlockPos block = BlockPos::of(pos);
    // Reads the stored bytes directly, because the map would answer with the glass it has in
    // memory.
    const auto stored = decode_block(
        block, decompress(map.database->read(BlockTable::nodes, block).value()).value(), map.types);
    EXPECT_EQ(map.types.name((*stored)[cell_index(pos)]), "stone");
  }
}

TEST(BlockStore, AChangedBlockLeavesMemoryOnlyThroughASaveThatSucceeds) {
  BareMap map;
  map.set(home, "stone");
  // Long enough for an unused block to be unloaded, but this one has unsaved changes.
  map.wait(60);
  {
    // Leaving the scope without a commit rolls back, and changes_saved is not called, so the block
    // must stay in memory.
    Database::Transaction rolled_back(*map.database);
    map->write_changes(rolled_back);
  }
  EXPECT_EQ(map->name_at(home), "stone");
  map.save();
  EXPECT_EQ(map->loaded_block_count(), 0);
  EXPECT_EQ(map.types.name(map->get_loading(home)), "stone");
}

TEST(BlockStore, ADamagedBlockIsReportedOnceAndNeverGeneratedOver) {
  BareMap map;
  map.set(home, "stone");
  map.restart();
  Database::Transaction transaction(*map.database);
  // The restart emptied memory, so the next load of this block meets the rubbish.
  transaction.write(BlockTable::nodes, {}, "rubbish");
  transaction.commit();

  map.stand_at({}, 1);
  // Deleting a neighbour makes part of the same chunk be generated again, which must leave the
  // damaged block's bytes alone.
  map->delete_area({next_door, next_door});
  map.wait(1);
  map.save();
  EXPECT_TRUE(map->is_loaded(next_door));
  EXPECT_TRUE(map->get_loading(home).is_ignore());
  EXPECT_FALSE(map->fix_light({home, home}));
  EXPECT_THAT(map.logged, ElementsAre(HasSubstr("(0,0,0) is damaged")));
  EXPECT_EQ(map.database->read(BlockTable::nodes, {}), "rubbish");
}

TEST(BlockStore, DeletedBlocksComeBackNewWhileTheRestOfTheirChunkStays) {
  BareMap map;
  map.fill({home, next_door}, "stone");
  map.restart();
  map->delete_area({home, home});
  map.restart();
  map->emerge_now({home, next_door});
  EXPECT_EQ(map->name_at(home), "air");
  EXPECT_EQ(map->name_at(next_door), "stone");

  map.set({900, 0, 0}, "stone");
  map.stand_at(BlockPos::of(next_door));
  map->delete_area(whole_map);
  // Two chunks of 125 blocks each. The block deleted earlier belongs to one of them and is counted
  // once in the set.
  EXPECT_THAT(map.deleted, SizeIs(2 * 125));
  EXPECT_EQ(map->loaded_block_count(), 0);
  // One step brings back the land around the viewpoint and activates it again.
  map.step();
  EXPECT_EQ(map->name_at(next_door), "air");
  EXPECT_THAT(map.active, ElementsAre(BlockPos::of(next_door)));
}

}  // namespace
}  // namespace loam
