/*
 * Checks where chests are put in dungeon rooms and what goes into them, from generated maps down
 * to single calls. The first test explores the same chunks in two orders and compares the
 * positions and contents of the chests. The others build rooms or loot tables by hand and pass
 * them straight to the module. Each test has a world of its own, so one that replaces the loot
 * table does not disturb the rest.
 */
#include "games/default/files/dungeon_loot/dungeon_loot.h"

#include "tests/world.h"

namespace loam {
namespace {

std::map<NodePos, std::string> explore_for_loot(const char* generator, bool backwards) {
  World world({.generator = generator});
  std::vector<Box> chunks;
  // The box covers 3 by 2 by 3 chunks, 18 in all; reversing the list visits the same 18 from the
  // other end.
  for (const NodePos chunk : Box{{-1, -1, -1}, {1, 0, 1}}) chunks.push_back(chunk_around(chunk * chunk_size));
  if (backwards) std::reverse(chunks.begin(), chunks.end());

  std::map<NodePos, std::string> chests;
  for (const Box& chunk : chunks) {
    world.map().emerge_now(chunk);
    for (const NodePos pos : world.map().find_in(chunk, "default:chest")) {
      chests[pos] = serialize(world.inventory(pos).lists().to_value());
      // param2 gives the direction of the chest's back, so the cell on the opposite side is its
      // front, which must be open.
      const NodePos back = *facedir_to_dir(world.node(pos).param2);
      EXPECT_EQ(world.node_name(pos - back), "air") << pos;
      EXPECT_TRUE(world.map().def_at(pos.below()).walkable) << pos;
    }
  }
  return chests;
}

TEST(DungeonLoot, IsTheSameInEitherOrderOfExploring) {
  for (const char* generator : {"v7", "v6"}) {
    const auto chests = explore_for_loot(generator, false);
    // Two empty maps would be equal as well, so at least one chest with a default item is required
    // first.
    EXPECT_THAT(chests, Contains(testing::Pair(testing::_, HasSubstr("default:")))) << generator;
    EXPECT_EQ(chests, explore_for_loot(generator, true)) << generator;
  }
}

TEST(DungeonLoot, MeasuresARoomByItsWalls) {
  World world;
  world.fill({{-5, 0, -3}, {1, 4, 4}}, "default:redsandstone");
  world.fill({{-4, 1, -2}, {0, 3, 3}}, "air");
  // This hole is one above the height being measured, in the wall at z = -3, which leaves three
  // walls to count. Along x there is no free cell before the wall at 1 and four before the one at
  // -5, and 8 is twice four. Along z the three free cells before the wall at 4 give 6.
  world.set({0, 2, -3}, "air");

  const DungeonRoom room = world.module<DungeonLoot>().find_walls({0, 1, 0});
  EXPECT_THAT(room.walls, SizeIs(3));
  EXPECT_EQ(room.size_x, 8);
  EXPECT_EQ(room.size_z, 6);
  EXPECT_EQ(room.type, DungeonType::desert);
}

/// A cobblestone room with three cells of air each way from its middle, so that every wall is two from it.
NodePos build_small_room(World& world, NodePos centre) {
  world.fill({centre - NodePos{2, 1, 2}, centre + NodePos{2, 1, 2}}, "default:cobble");
  world.fill({centre - NodePos{1, 0, 1}, centre + NodePos{1, 0, 1}}, "air");
  return centre;
}

TEST(DungeonLoot, LooksAtTheFirstEightRoomsAndPutsTheChestBeforeAWall) {
  struct Case {
    const char* what;
    int rooms_before;
    bool blocked;
    int chests;
  };
  for (const auto& [what, rooms_before, blocked, chests] :
       {Case{"a room alone", 0, false, 1}, Case{"a room after eight others", 8, false, 0},
        Case{"a room with no air before its walls", 0, true, 0}}) {
    World world;
    const NodePos centre = build_small_room(world, {0, 10, 0});
    // The cells just before the four walls: as each wall is two from the middle, these are one
    // from it.
    const NodePos beside[] = {centre + NodePos{1, 0, 0}, centre - NodePos{1, 0, 0}, centre + NodePos{0, 0, 1},
                              centre - NodePos{0, 0, 1}};
    if (blocked) {
      for (const NodePos pos : beside) world.set(pos, "default:stone");
    }
    ChunkReport chunk{.box = chunk_around(centre)};
    // The other rooms are mere positions in the report, from x = -70 to 70 in steps of 20. With
    // eight of them in front, the real room comes ninth and gets no chest.
    for (int room = 0; room < rooms_before; ++room) chunk.dungeon_rooms.push_back({20 * room - 70, 30, 20});
    chunk.dungeon_rooms.push_back(centre);
    static_cast<GameEvents&>(world.builtin()).on_generated(chunk);

    const Box room{centre - NodePos{1, 0, 1}, centre + NodePos{1, 0, 1}};
    EXPECT_EQ(world.count(room, "default:chest"), chests) << what;
    for (const NodePos pos : world.map().find_in(room, "default:chest")) {
      EXPECT_THAT(beside, Contains(pos)) << what;
      // Its back is to the wall.
      EXPECT_EQ(facedir_to_dir(world.node(pos).param2), pos - centre) << what;
    }
  }
}

TEST(DungeonLoot, DependsOnHeightAndTypeAndIsAllRegistered) {
  World world;
  const DungeonLoot& loot = world.module<DungeonLoot>();
  const auto buckets = [&](int y, DungeonType type) {
    std::string names;
    for (const LootEntry& entry : loot.internal_get_loot(y, type)) {
      // Keeps the name from its first underscore on, so bucket:bucket_empty adds _empty. The
      // joined string shows which buckets are offered and also their order in the table.
      if (entry.name.starts_with("bucket:")) names += entry.name.substr(entry.name.find('_'));
    }
    return names;
  };
  EXPECT_EQ(buckets(-1, DungeonType::normal), "_empty_lava");
  EXPECT_EQ(buckets(0, DungeonType::normal), "_empty_water");
  EXPECT_EQ(buckets(-1, DungeonType::desert), "_empty_water");
  for (const LootEntry& entry : loot.registered_loot)
    EXPECT_TRUE(world.engine().types.find(entry.name)) << entry.name;
}

TEST(DungeonLoot, AShortTableGivesAllItsEntries) {
  World world;
  DungeonLoot& loot = world.module<DungeonLoot>();
  const LootEntry::Count two{2, 2};
  // Two picks and two lava buckets do not stack and take four slots with one each, the two apples
  // share a slot, and the unknown item adds nothing: hence 1, 1, 1, 1, 2.
  loot.registered_loot = {{"default:pick_steel", 1, two},
                          {"bucket:bucket_lava", 1, two},
                          {"default:apple", 1, two},
                          {"no:such_item", 1}};
  const NodePos chest{0, 1, 0};
  world.set(chest, "default:chest");
  Random draws(1);
  loot.populate_chest(chest, draws, DungeonType::normal);

  std::vector<int> counts;
  for (const ItemStack& stack : world.inventory(chest).list("main")) {
    if (!stack.empty()) counts.push_back(stack.count());
    // Comparing two truth values checks both ways: the pick must have wear within the bounds, and
    // a stack of something else must not.
    EXPECT_EQ(stack.wear() >= 13107 && stack.wear() <= 49151, stack.name() == "default:pick_steel");
  }
  EXPECT_THAT(counts, UnorderedElementsAre(1, 1, 1, 1, 2));
}

}  // namespace
}  // namespace loam
