/*
 * Runs the map generator by itself and checks the nodes and reports it returns. Plot pairs a type
 * registry with a generator; its helpers generate one chunk or several joined together, and look
 * nodes up by name. Tests add their biomes, ores or decorations first and generate afterwards,
 * since a definition can only show in chunks made after it. Those that need a coast, a river or a
 * dungeon search eastward for one instead of relying on a fixed place.
 */
#include "engine/mapgen/mapgen.h"

#include "tests/world.h"

namespace loam {
namespace {

/// A generator on its own, whose nodes are the generator aliases and whatever names a test makes up.
struct Plot {
  explicit Plot(GeneratorKind kind = GeneratorKind::v7, std::uint64_t seed = 1) : mapgen(kind, seed, types) {}

  Chunk chunk(NodePos pos) {
    Chunk made{.report = {.box = chunk_around(pos)}};
    mapgen.generate(made);
    // A uniform chunk comes back as a single node; spreading it over an area lets callers index
    // any chunk alike.
    if (made.uniform) made.nodes = VoxelArea(made.report.box, *made.uniform);
    return made;
  }

  /// The whole chunks from one position to another, in one area.
  VoxelArea land(NodePos from, NodePos to) {
    VoxelArea area({chunk_around(from).min, chunk_around(to).max});
    const NodePos size = area.box().size();
    // Box bounds are inclusive, hence the minus one: 160 nodes along an axis with chunks of 80
    // give the indices 0 and 1.
    for (const NodePos index :
         Box{{}, {size.x / chunk_size - 1, size.y / chunk_size - 1, size.z / chunk_size - 1}}) {
      const Chunk made = chunk(area.box().min + index * chunk_size);
      const Box box = made.report.box;
      // These positions start the rows along x, which lie contiguously in both areas, so a row is
      // copied in one run.
      for (const NodePos row : Box{box.min, {box.min.x, box.max.y, box.max.z}}) {
        std::copy_n(&made.nodes.nodes()[made.nodes.index(row)], chunk_size, &area[row]);
      }
    }
    return area;
  }

  std::vector<NodePos> find(const VoxelArea& area, std::string_view name) const {
    const ContentId id = types.id(name);
    const Node* const nodes = area.nodes().data();
    const NodePos size = area.box().size();
    std::vector<NodePos> found;
    // Nodes are stored with x running fastest, then y, then z. In an area 80 wide and high, index
    // 6481 gives x = 6481 % 80 = 1, y = 81 % 80 = 1 and z = 81 / 80 = 1. Results keep this order,
    // so two searches can be compared directly.
    for (int i = 0, count = size.x * size.y * size.z; i < count; ++i) {
      if (nodes[i].id == id)
        found.push_back(area.box().min + NodePos{i % size.x, i / size.x % size.y, i / size.x / size.y});
    }
    return found;
  }

  /// The first chunk eastward, at that height, that is as wanted.
  Chunk search(int y, const std::function<bool(const Chunk&)>& wanted) {
    // After 60 chunks without a match an Error ends the test, so that its checks never run on a
    // chunk that lacks what they need.
    for (int x = 0; x < 60 * chunk_size; x += chunk_size) {
      if (Chunk made = chunk({x, y, 0}); wanted(made)) return made;
    }
    throw Error("There is no such chunk");
  }

  /// One that has both deep water and dry land.
  Chunk coast() {
    return search(0, [](const Chunk& made) {
      const auto [low, high] =
          std::minmax_element(made.report.heightmap.begin(), made.report.heightmap.end());
      return *low < -5 && *low > -25 && *high > 6 && *high < 40;
    });
  }

  // Must stay ahead of mapgen, which is constructed with it: members are built in the order of
  // their declaration.
  ItemTypes types;
  Mapgen mapgen;
};

// The heightmap runs along x first, then z: with chunks of 80, column 165 is 5 nodes from the
// corner along x and 2 along z.
NodePos ground_of(const Chunk& chunk, int column) {
  const NodePos min = chunk.report.box.min;
  return {min.x + column % chunk_size, chunk.report.heightmap[column], min.z + column / chunk_size};
}

TEST(Mapgen, TheSkyIsUniformAndTheDepthsAreDark) {
  Plot plot;
  const Chunk sky = plot.chunk({0, 300, 0}), depths = plot.chunk({0, -300, 0});
  EXPECT_EQ(sky.uniform, Node{});
  EXPECT_THAT(sky.sunlit, testing::Each(true));
  // A column whose ground is outside the chunk has a limit for its height: -map_limit if the
  // ground is below, map_limit if it is above.
  EXPECT_THAT(sky.report.heightmap, testing::Each(-map_limit));
  EXPECT_THAT(depths.sunlit, testing::Each(false));
  EXPECT_THAT(depths.report.heightmap, testing::Each(map_limit));
  EXPECT_NEAR(plot.find(depths.nodes, "air").size(), 50'000, 45'000);
}

TEST(Mapgen, BiomesLayTheirNodesByClimateAndHeight) {
  Plot plot;
  plot.types.add({.name = "turf", .kind = ItemKind::node});
  plot.mapgen.add_biome({.top = {"cinder", 1}, .heat = 1000});
  plot.mapgen.add_biome(
      {.dust = "frost", .top = {"turf", 1}, .filler = {"loam", 2}, .stone = "chalk", .heights = {.min = 3}});
  plot.mapgen.add_biome({.top = {"ooze", 1},
                         .stone = "basalt",
                         .water_top = {"floe", 2},
                         .river_water = "brook",
                         .riverbed = {"pebbles", 1},
                         .heights = {.max = 2}});
  const Chunk chunk = plot.coast();
  std::set<std::string> sections;
  for (int column = 0; column < chunk_size * chunk_size; ++column) {
    const NodePos ground = ground_of(chunk, column);
    if (ground.y != 6 && ground.y != -2) continue;
    std::string section;
    for (int y = 4; y >= -4; --y) section += cat(plot.types.name(chunk.nodes[ground.above(y)]), " ");
    sections.insert(replace_all(section, "mapgen_water_source", "water"));
  }
  // Read from y = 10 down to 2: frost lies on the ground at 6, loam fills 5 and 4, chalk shows at
  // 3, and 2 already belongs to the lower biome with its basalt.
  EXPECT_THAT(sections, Contains("air air air frost turf loam loam chalk basalt "));
  // Read from y = 2 down to -6: water reaches up to 1, its top two nodes are floe, and ooze covers
  // the ground at -2.
  EXPECT_THAT(sections, Contains("air floe floe water ooze basalt basalt basalt basalt "));
  EXPECT_THAT(plot.find(chunk.nodes, "cinder"), IsEmpty());

  const Chunk valley =
      plot.search(0, [&](const Chunk& made) { return !plot.find(made.nodes, "brook").empty(); });
  for (const NodePos bed : plot.find(valley.nodes, "pebbles")) {
    ASSERT_EQ(plot.types.name(valley.nodes[bed.above()]), "brook");
  }
}

TEST(Mapgen, NoLiquidLiesOpenToACave) {
  for (const GeneratorKind kind : {GeneratorKind::v6, GeneratorKind::v7}) {
    Plot plot(kind);
    for (const auto& [liquid, chunk] : {std::pair{"mapgen_water_source", plot.coast()},
                                        std::pair{"mapgen_lava_source", plot.chunk({0, -80, 0})}}) {
      const auto found = plot.find(chunk.nodes, liquid);
      ASSERT_THAT(found, Not(IsEmpty()));
      for (const NodePos pos : found) {
        for (const NodePos side : six_directions) {
          // Upwards is left out, as a lake has air above it, and so are neighbours beyond the
          // chunk, whose nodes are not in the area.
          if (side.y <= 0 && chunk.report.box.contains(pos + side)) {
            ASSERT_FALSE(chunk.nodes[pos + side].is_air()) << pos;
          }
        }
      }
    }
  }
}

TEST(Mapgen, OresKeepToTheirHostsHeightsAndScarcity) {
  Plot plot;
  plot.mapgen.add_ore({.kind = OreKind::blob,
                       .ore = "marl",
                       .hosts = {"mapgen_stone"},
                       .scarcity = 1000,
                       .cluster_size = 5,
                       .noise = {.offset = 0.5, .scale = 0.2, .spread = 5}});
  const auto marl = plot.find(plot.chunk({0, -80, 0}).nodes, "marl");
  plot.mapgen.add_ore({.ore = "tin",
                       .hosts = {"mapgen_stone"},
                       .scarcity = 500,
                       .ores_per_cluster = 4,
                       .cluster_size = 3,
                       .heights = {-59, -50}});
  const Chunk chunk = plot.chunk({0, -80, 0});

  // A chunk of 80 a side has 512,000 nodes, so a scarcity of 1000 makes 512 blobs, each a cube of
  // 125 nodes that the noise fills to about half.
  EXPECT_NEAR(marl.size(), 512 * 60, 512 * 25);
  EXPECT_EQ(plot.find(chunk.nodes, "marl"), marl);
  const auto tin = plot.find(chunk.nodes, "tin");
  // The ten permitted layers hold 64,000 nodes, thus 128 clusters of at most 4; the upper bound is
  // exactly those 512.
  EXPECT_NEAR(tin.size(), 128 * 4 - 70, 70);
  for (const NodePos pos : tin) ASSERT_TRUE(pos.y >= -59 && pos.y <= -50) << pos;
}

TEST(Mapgen, NoStructureIsCutAtAChunkBorder) {
  Plot plot;
  // Foot and arm are 4 nodes apart sideways and 60 in height, so masts reach across chunk borders
  // both ways, and each end tells where the other must be.
  const Structure mast = Structure::parse("mast", R"(legend
    f foot force
    a arm force
    layer
    f....
    layer times=59
    .....
    layer
    ....a)");
  plot.mapgen.add_decoration(
      {.ground = {"mapgen_stone"}, .fill_ratio = 0.01, .structure = mast, .rotation = Rotation::random});
  const VoxelArea land = plot.land({0, 0, 0}, {80, 80, 80});
  // Within 4 nodes of the sides a partner may lie outside the land, so masts there are not
  // checked.
  const Box inner{land.box().min + NodePos{4, 0, 4}, land.box().max - NodePos{4, 0, 4}};
  const auto has_partner = [&](NodePos pos, int rise, std::string_view name) {
    return std::any_of(six_directions.begin(), six_directions.end(), [&](NodePos side) {
      return side.y == 0 && plot.types.name(land[(pos + side * 4).above(rise)]) == name;
    });
  };

  const auto feet = plot.find(land, "foot");
  EXPECT_NEAR(feet.size(), 256, 30);
  for (const NodePos foot : feet) EXPECT_TRUE(!inner.contains(foot) || has_partner(foot, 60, "arm")) << foot;
  for (const NodePos arm : plot.find(land, "arm"))
    EXPECT_TRUE(!inner.contains(arm) || has_partner(arm, -60, "foot")) << arm;
}

TEST(Mapgen, DecorationsHeedTheirConditions) {
  Plot plot;
  // Only the corner is kept, for this chunk was made without the biome and decorations below; the
  // place is generated again once they are added.
  const NodePos coast = plot.coast().report.box.min;
  plot.mapgen.add_biome({.name = "heath", .top = {"peat", 1}, .heights = {.min = 5}});
  // Coral and drowned differ only in force, without which nothing grows into water. Heather may
  // use either of two biomes, but no one adds the moon, so it keeps to the heath and moonwort
  // grows nowhere. In the last, a noise of -5 outweighs the fill ratio of 1.
  const DecorationDef defs[] = {
      {.ground = {"mapgen_stone"},
       .fill_ratio = 1,
       .heights = {1, 1},
       .node = "reed",
       .height = 2,
       .height_max = 3,
       .param2 = 4,
       .neighbours = {"mapgen_water_source"},
       .min_neighbours = 2},
      {.ground = {"mapgen_stone"}, .fill_ratio = 0.1, .heights = {.max = -2}, .node = "coral", .force = true},
      {.ground = {"mapgen_stone"}, .fill_ratio = 0.1, .heights = {.max = -2}, .node = "drowned"},
      {.ground = {"mapgen_stone", "peat"}, .fill_ratio = 0.1, .biomes = {"heath", "moon"}, .node = "heather"},
      {.ground = {"peat"}, .fill_ratio = 0.1, .biomes = {"moon"}, .node = "moonwort"},
      {.ground = {"peat"}, .fill_ratio = 1, .noise = NoiseDef{.offset = -5}, .node = "too rare"},
  };
  for (const DecorationDef& def : defs) plot.mapgen.add_decoration(def);
  const VoxelArea land = plot.land(coast, coast);

  for (const auto name : {"drowned", "moonwort", "too rare"})
    EXPECT_THAT(plot.find(land, name), IsEmpty()) << name;
  for (const auto name : {"coral", "heather"}) EXPECT_THAT(plot.find(land, name), Not(IsEmpty())) << name;
  for (const NodePos pos : plot.find(land, "heather")) ASSERT_EQ(plot.types.name(land[pos.below()]), "peat");
  std::set<int> reed_heights;
  for (const NodePos pos : plot.find(land, "reed")) {
    reed_heights.insert(pos.y);
    const Box around = Box::around({pos.x, 1, pos.z}, {1, 0, 1});
    int water = 0;
    // Nodes outside the land cannot be looked at, so they count as water rather than fail a reed
    // at the edge.
    for (const NodePos near : around)
      water += !land.box().contains(near) || plot.types.name(land[near]) == "mapgen_water_source";
    ASSERT_GE(water, 2) << pos;
    ASSERT_EQ(land[pos].param2, 4);
  }
  EXPECT_THAT(reed_heights, ElementsAre(2, 3, 4));
}

TEST(Mapgen, DungeonRoomsAreWalledInTheStyleOfTheirRockAndJoined) {
  const struct {
    std::string rock, wall;
    std::vector<NodePos> ChunkReport::*notices;
  } styles[] = {
      {"mapgen_stone", "cobble", &ChunkReport::dungeon_rooms},
      {"mapgen_sandstone", "mapgen_sandstonebrick", &ChunkReport::dungeon_rooms},
      {"mapgen_desert_stone", "mapgen_desert_stone", &ChunkReport::temple_rooms},
  };
  int depth = 0;
  for (const auto& style : styles) {
    Plot plot;
    plot.mapgen.add_biome({.stone = style.rock});
    const Chunk chunk =
        plot.search(depth -= 80, [&](const Chunk& made) { return !(made.report.*style.notices).empty(); });
    const auto is_air = [&](NodePos pos) { return chunk.nodes[pos].is_air(); };
    const std::vector<NodePos>& rooms = chunk.report.*style.notices;

    std::set<NodePos> walked{rooms.front()};
    for (std::vector<NodePos> open{rooms.front()}; !open.empty();) {
      const NodePos here = open.back();
      open.pop_back();
      for (const NodePos offset : Box::around({}, 1)) {
        const NodePos next = here + offset;
        // A step goes to one of the four sides, level or one node up or down, so stairs are
        // passable; standing takes two nodes of air above something else.
        const bool walkable = std::abs(offset.x) + std::abs(offset.z) == 1 && is_air(next) &&
                              is_air(next.above()) && !is_air(next.below());
        if (walkable && walked.insert(next).second) open.push_back(next);
      }
    }
    for (const NodePos centre : rooms) {
      EXPECT_TRUE(walked.contains(centre)) << centre;
      for (const NodePos side : six_directions) {
        NodePos wall = centre;
        while (is_air(wall)) wall += side;
        EXPECT_LE(distance(wall.centre(), centre.centre()), 6);
        EXPECT_THAT(plot.types.name(chunk.nodes[wall]), HasSubstr(style.wall));
      }
    }
  }
}

TEST(Mapgen, NoDungeonBreaksThroughBedrock) {
  Plot plot;
  // Fills the stone from -90 to -50 densely with bedrock, so a room found with its centre in that
  // band must have broken through some.
  plot.mapgen.add_ore(
      {.ore = "mapgen_bedrock", .hosts = {"mapgen_stone"}, .scarcity = 2, .heights = {-90, -50}});
  const Chunk chunk = plot.search(-80, [](const Chunk& made) { return !made.report.dungeon_rooms.empty(); });
  for (const NodePos room : chunk.report.dungeon_rooms) EXPECT_TRUE(room.y < -90 || room.y > -50) << room;
}

TEST(Mapgen, DefinitionsThatCannotWorkAreRefused) {
  Plot plot;
  EXPECT_THROW(plot.mapgen.add_ore({.ore = "tin", .scarcity = 0}), Error);
  EXPECT_THROW(plot.mapgen.add_decoration({.square_side = 7, .node = "reed"}), Error);
  EXPECT_THROW(plot.mapgen.add_decoration({.fill_ratio = 1}), Error);
}

}  // namespace
}  // namespace loam
