/*
 * Checks the map's node operations: setting and swapping, searching, copying areas and adding to
 * levels. Positions are chosen near block or chunk borders, where a search or a flow has to go
 * from one to the next. The land comes from BareMap, and whatever has not been emerged reads as
 * ignore.
 */
#include "engine/map/map.h"

#include "tests/engine/map/bare_map.h"
#include "tests/world.h"

namespace loam {
namespace {

// A negative x at the corner of its block, so neighbours lie in other blocks.
constexpr NodePos here{-1, 0, 15};

TEST(Map, SettingRunsTheHandlersInOrderWhileSwappingKeepsEverything) {
  BareMap map;
  std::vector<std::string> calls;
  const auto note = [&](std::string_view handler) {
    // Records what a handler can see at its turn, which shows when the metadata goes.
    calls.push_back(cat(handler, " ", map->name_at(here), " ", map->meta(here).get("text")));
  };
  map.add_node("sign", {.on_construct = [&](NodePos) { note("construct"); },
                        .on_destruct = [&](NodePos) { note("destruct"); },
                        .after_destruct = [&](NodePos, Node) { note("after"); }});
  map->emerge_now({here, here});
  map->set(here, "stone", 3);
  map->meta(here).set("text", "hello");
  map->start_timer(here, 5);

  // A swap runs no handler and keeps param2, metadata and timer. The calls below therefore come
  // from the set alone.
  map->swap_type(here, "sign");
  EXPECT_EQ(map->get(here).param2, 3);
  EXPECT_TRUE(map->timer(here));

  map->set(here, "sign");
  // The old text is still there for on_destruct and gone for after_destruct.
  EXPECT_THAT(calls, ElementsAre("destruct sign hello", "after sign ", "construct sign "));
  EXPECT_FALSE(map->timer(here));
  EXPECT_FALSE(map->set(here, "ignore"));
}

TEST(Map, SearchesGoNearestFirstOrInTheOrderOfTheBox) {
  BareMap map;
  // Listed in the order of the box: x changes slowest, then y, then z, regardless of the blocks
  // they are in.
  const std::vector<NodePos> stones = {{-3, 0, 17}, {-2, -1, 30}, here, {-1, 2, 15}, {0, -9, 0}};
  for (const NodePos pos : stones) map.set(pos, "stone");

  EXPECT_EQ(map->find_in(Box::around(here, 20), "group:rock"), stones);
  EXPECT_EQ(map->find_near(here, 1, "stone"), std::nullopt);
  // Distance is the largest difference on one axis: stones[0] and stones[3] are both 2 away, and
  // the first is returned.
  EXPECT_EQ(map->find_near(here, 2, "stone"), stones[0]);
  EXPECT_EQ(map->find_near(here.above(4), 9, "stone"), stones[3]);
  // Chunks end at x = 47, so the nearest ignore is in the land next door that is not loaded.
  EXPECT_EQ(map->find_near({47, 0, 0}, 1, "ignore"), (NodePos{48, -1, -1}));
}

TEST(Map, AnAreaIsWrittenBackWithItsLightAndLiquids) {
  BareMap map;
  map.fill(Box::around({45, 0, 0}, {2, 0, 2}), "stone");
  VoxelArea area = map->read_area(Box::around({47, 0, 0}, 3));
  EXPECT_TRUE((area[{48, 0, 0}].is_ignore()));
  // An ignore in the area means leave the node as it is, so the stone there survives.
  area[{45, 0, 0}] = {ContentId::ignore};
  area[{45, 1, 0}] = map.types.node("river");
  area[{45, 3, 0}] = map.types.node("torch");
  map->write_area(area);

  // Writing the area also lights it and starts its liquids: one step from the torch leaves 12 - 1
  // = 11.
  EXPECT_EQ(map->light({45, 3, 1}, 0), 11);
  map.wait(1);
  EXPECT_EQ(map->name_at({45, 0, 0}), "stone");
  EXPECT_EQ(map->name_at({45, 1, 1}), "river_flowing");
}

TEST(Map, AddingToALevelGivesWhatDoesNotFit) {
  BareMap map;
  map.add_node("snow", {.paramtype2 = ParamType2::leveled, .leveled = 7});
  map.set(here, "snow");
  EXPECT_EQ(map->add_level(here, 7), 0);
  EXPECT_EQ(map->level(here), 14);
  // The snow is at 14 already, so of a full maximum more, 14 are left over.
  EXPECT_EQ(map->add_level(here, map->max_level(here)), 14);
  // Air has no level, so the whole amount comes back.
  EXPECT_EQ(map->add_level(here.above(), 5), 5);
}

}  // namespace
}  // namespace loam
