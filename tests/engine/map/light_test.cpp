/*
 * Checks that light is right after generation, edits, restarts, deletion and changed types. Most
 * tests dig the same random shaft across chunk borders, disturb it, and let wrongly_lit recompute
 * each cell from its neighbours. It reads both halves of the light byte: day in the low four bits,
 * night in the high four.
 */
#include "engine/map/light.h"

#include "tests/engine/map/bare_map.h"
#include "tests/world.h"

namespace loam {
namespace {

// Times of day are fractions of a day, so an hour is divided by 24.
constexpr double noon = 0.5, midnight = 0;

/// A shaft through solid rock where eight chunks meet, open to the sky and partly filled with a jumble.
constexpr Box jumble{{40, 38, 40}, {55, 55, 55}};
constexpr Box shaft{jumble.min, {55, 127, 55}};
// Repeated names act as weights: 9 of 14 picks are air, 2 glass, 1 leaves and 2 stone.
constexpr std::string_view jumbled[] = {"air", "air", "air",   "air",   "air",    "air",   "air",
                                        "air", "air", "glass", "glass", "leaves", "stone", "stone"};

std::string_view jumbled_node(Random& random) {
  if (random.one_in(300)) return random.one_in(2) ? "torch" : "glowstone";
  return random.pick(jumbled);
}

// The terrain keeps a reference to the map, so it must not outlive it.
void dig_shaft(BareMap& map) {
  map.terrain = [&map](Chunk& chunk) {
    chunk.uniform.reset();
    chunk.nodes = VoxelArea(chunk.report.box, map.types.node("stone"));
    // Seeded by the chunk's position, so a chunk comes out the same in whatever order it is made,
    // and again after a deletion.
    Random random(chunk.report.box.min.key());
    for (const NodePos pos : shaft.intersection(chunk.report.box)) {
      chunk.nodes[pos] = jumble.contains(pos) ? map.types.node(jumbled_node(random)) : Node{};
    }
  };
}

/// Only one lighting has every cell agree with its neighbours, so this finds any fault.
std::vector<NodePos> wrongly_lit(BareMap& map) {
  const Box checked{jumble.min - NodePos{1, 1, 1}, jumble.max + NodePos{1, 3, 1}};
  // One node wider on each side than the checked box, so that each checked cell has its six
  // neighbours in the area.
  const VoxelArea area = map->read_area({checked.min - NodePos{1, 1, 1}, checked.max + NodePos{1, 1, 1}});
  std::vector<NodePos> wrong;
  for (const NodePos pos : checked) {
    const NodeDef& def = map.types.def(area[pos]);
    // A node that does not carry light holds just what it emits. Others take the brightest
    // neighbour less one: beside a torch of 12 that is 11 by day and by night, stored as 11 << 4 |
    // 11 = 187.
    int by_day = def.light_source, by_night = def.light_source;
    if (def.carries_light) {
      for (const NodePos direction : six_directions) {
        by_day = std::max(by_day, (area[pos + direction].light & 15) - 1);
        by_night = std::max(by_night, (area[pos + direction].light >> 4) - 1);
      }
      // Full sunlight passes straight down without loss, and only by day.
      if (def.sunlight_propagates && (area[pos.above()].light & 15) == light_sun) by_day = light_sun;
    }
    if (area[pos].light != (by_night << 4 | by_day)) wrong.push_back(pos);
  }
  return wrong;
}

TEST(Light, FollowsTheTimeOfDayAndTheNodesItPasses) {
  BareMap map;
  map.fill(Box::around({0, 10, 0}, {20, 0, 20}), "stone");
  EXPECT_EQ(map->light({0, 9, 0}), 0);
  // The slab ends at x = 20, so the sunlit air at 21 is three steps away: 15 - 3 = 12.
  EXPECT_EQ(map->light({18, 9, 0}), 12);
  EXPECT_EQ(map->light({0, 9, 500}), std::nullopt);
  for (const double hour : {8, 12, 16}) EXPECT_EQ(map->light({0, 11, 0}, hour / 24), light_sun);
  for (const double hour : {0, 4, 20}) EXPECT_EQ(map->light({0, 11, 0}, hour / 24), 2);

  map.set({0, 10, 0}, "glass");
  EXPECT_EQ(map->light({0, -32, 0}), light_sun);
  map.set({0, 10, 0}, "leaves");
  // Leaves let light through but not unweakened sunlight: 14 in the leaves at y = 10, then 13, 12
  // and 11 at y = 7.
  EXPECT_EQ(map->light({0, 7, 0}), 11);
  map.set({0, -20, 0}, "torch");
  // Two steps sideways and one up from the torch: 12 - 3 = 9.
  EXPECT_EQ(map->light({2, -19, 0}, midnight), 9);
  map->remove({0, -20, 0});
  EXPECT_EQ(map->light({2, -19, 0}, noon), 0);
}

TEST(Light, IsRightWhicheverOrderChunksComeIn) {
  std::vector<NodePos> corners;
  for (const NodePos corner : Box{{47, 47, 47}, {48, 48, 48}}) corners.push_back(corner);
  for (const int stride : {1, 3, 7}) {
    BareMap map;
    dig_shaft(map);
    for (int i = 1; i <= 8; ++i) {
      // The strides are odd, so eight turns reach all eight corners. Stride 3 goes 3, 6, 1, 4, 7,
      // 2, 5, 0.
      const NodePos corner = corners[i * stride % 8];
      map->emerge_now({corner, corner});
      // Leaves the earlier chunks in the database alone, so light has to cross into blocks that
      // are not in memory.
      if (stride == 3) map.restart();
    }
    EXPECT_THAT(wrongly_lit(map), IsEmpty()) << stride;
    EXPECT_EQ(map->light({45, 60, 45}), light_sun);
  }
}

TEST(Light, IsRightAfterChangesThatReachUnloadedBlocks) {
  BareMap map;
  dig_shaft(map);
  map->emerge_now(jumble);
  Random random(7);
  for (int round = 0; round < 8; ++round) {
    map.restart();
    // The changes double from 1 to 128 a round, and each round begins with nothing loaded.
    for (int change = 0; change < 1 << round; ++change) {
      const NodePos pos{random.range(40, 55), random.range(38, 55), random.range(40, 55)};
      map.set(pos, random.one_in(8) ? "torch" : jumbled_node(random));
    }
    // Round 1 closes most of the opening with stone, and rounds 4 and 7 open it again.
    if (round % 3 == 1) map.fill({{40, 55, 40}, {52, 55, 55}}, round == 1 ? "stone" : "air");
    map.restart();
    ASSERT_THAT(wrongly_lit(map), IsEmpty()) << round;
  }
}

TEST(Light, IsRightAroundLandThatIsDeletedAndMadeAgain) {
  BareMap map;
  dig_shaft(map);
  map->emerge_now(jumble);
  map.fill({{48, 55, 48}, {55, 55, 55}}, "stone");
  map.set({48, 48, 48}, "torch");
  // Takes away part of the roof and the torch with their block. Neighbours that stayed must lose
  // the torch's light and regain the sun.
  map->delete_area({{48, 48, 48}, {48, 48, 48}});
  map->emerge_now(jumble);
  EXPECT_THAT(wrongly_lit(map), IsEmpty());
}

TEST(Light, CanBeRepairedAfterATypeHasChanged) {
  BareMap map;
  dig_shaft(map);
  map->emerge_now(jumble);
  map.add_node("torch", {.carries_light = true, .light_source = 3});
  map.add_node("leaves", {.carries_light = true, .sunlight_propagates = true});
  map.restart();
  // Makes sure that there is something to repair, since stored light still follows the old
  // definitions.
  ASSERT_THAT(wrongly_lit(map), Not(IsEmpty()));

  EXPECT_TRUE(map->fix_light(whole_map));
  EXPECT_THAT(wrongly_lit(map), IsEmpty());
}

}  // namespace
}  // namespace loam
