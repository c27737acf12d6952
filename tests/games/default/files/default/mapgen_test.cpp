/*
 * Checks the game's world generation rules and the land they make under the v6 and v7 generators.
 * Some tests only read the registered biomes, ores, decorations and aliases. Others generate land,
 * either through the map with `emerge_now` or by handing a `Chunk` to the generator, which fills
 * in the nodes and height map for the box set in its report. A last one checks the tree templates
 * against the distances at which leaves decay.
 */
#include "games/default/files/default/mapgen.h"

#include "games/default/files/default/default.h"
#include "games/default/schematics.h"
#include "tests/world.h"

namespace loam {
namespace {

TEST(DefaultMapgen, EveryRuleNamesRegisteredNodes) {
  for (const std::string generator : {"v6", "v7"}) {
    World world({.generator = generator});
    std::vector<std::string> names;
    // With v6 this loop adds nothing, since that generator has no biomes registered.
    for (const auto& [key, biome] : world.builtin().registered_biomes()) {
      names.insert(names.end(), {biome.dust, biome.top.node, biome.filler.node, biome.stone,
                                 biome.water_top.node, biome.river_water, biome.riverbed.node});
    }
    for (const auto& [key, ore] : world.builtin().registered_ores()) {
      names.push_back(ore.ore);
      names.insert(names.end(), ore.hosts.begin(), ore.hosts.end());
    }
    for (const auto& [key, decoration] : world.builtin().registered_decorations()) {
      names.push_back(decoration.node);
      names.insert(names.end(), decoration.ground.begin(), decoration.ground.end());
    }
    // These aliases must resolve to a node as well; those for stairs are left out of the check.
    for (const std::string& alias : world.engine().types.alias_names()) {
      if (alias.starts_with("mapgen_") && !contains(alias, "stair")) names.push_back(alias);
    }
    // An empty name means that a rule leaves the field unset, so it passes.
    for (const std::string& name : names)
      EXPECT_TRUE(name.empty() || world.engine().types.find_node(name)) << name;
  }
}

TEST(DefaultMapgen, FloatlandsAddNoBiomeAndStopNothing) {
  // The flags apply from left to right, so a later "nofloatlands" cancels the earlier
  // "floatlands".
  for (const auto& [flags, on] :
       {std::pair{"mountains, floatlands", true}, {"floatlands, nofloatlands", false}}) {
    World world({.settings = {{"mgv7_spflags", flags}}, .generator = "v7"});
    EXPECT_EQ(world.module<Default>().mapgen().floatlands, on) << flags;
    EXPECT_THAT(world.builtin().registered_biomes(), SizeIs(30));
  }
}

TEST(DefaultMapgen, RulesAreRecordedByNameOrElseByNumber) {
  World world;
  Builtin& builtin = world.builtin();
  const int nameless = builtin.register_decoration({.node = "default:cobble"});
  const int named = builtin.register_decoration({.name = "default:apple_tree", .node = "default:stone"});

  const auto records = builtin.registered_decorations();
  EXPECT_EQ(records.at(nameless).node, "default:cobble");
  EXPECT_EQ(records.at("default:apple_tree").node, "default:stone");
  // The number returned for a named rule is no key to it; only a nameless rule is found by its
  // number.
  EXPECT_FALSE(records.contains(named));
}

TEST(DefaultMapgen, OresLieWithinTheirHeightsAndOnlyV6HasBedrock) {
  for (const std::string generator : {"v6", "v7"}) {
    World world({.generator = generator});
    // The box is 80 nodes wide each way and 113 deep. It reaches well below the lowest ore limit
    // tested, -64, so ore placed too deep would be found too.
    const Box mine{{-32, -112, -32}, {47, 0, 47}};
    world.map().emerge_now(mine);
    const auto heights = [&](std::string_view ore) {
      std::set<int> found;
      for (const NodePos pos : world.map().find_in(mine, ore)) found.insert(pos.y);
      return found;
    };
    const auto within = [](int low, int high) {
      // `Each` also matches an empty set, so without the first condition an ore that never
      // generates would pass.
      return testing::AllOf(Not(IsEmpty()),
                            testing::Each(testing::AllOf(testing::Ge(low), testing::Le(high))));
    };
    EXPECT_THAT(heights("default:stone_with_iron"), within(-59, 0));
    EXPECT_THAT(heights("default:stone_with_gold"), within(-64, -18));
    EXPECT_THAT(heights("default:stone_with_diamond"), within(-59, -48));
    // The set keeps distinct heights, so this counts layers of bedrock and not nodes.
    EXPECT_THAT(heights("default:bedrock"), SizeIs(generator == "v6" ? 3 : 0));
    EXPECT_EQ(world.builtin().registered_biomes().empty(), generator == "v6");
  }
}

TEST(DefaultMapgen, NewPlayersStartInTheOpenOnDryGround) {
  for (const std::string generator : {"v6", "v7"}) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
      World world({.generator = generator, .seed = seed});
      const NodePos spawn = world.engine().mapgen.find_spawn();
      EXPECT_EQ(world.node_name(spawn), "air") << generator << seed;
      EXPECT_EQ(world.node_name(spawn.above()), "air");
      // Walkable ground rules out a start on the surface of water, where the two nodes above would
      // be air as well.
      EXPECT_TRUE(world.engine().types.def(world.node(spawn.below())).walkable);
    }
  }
}

TEST(DefaultMapgen, LandDoesNotDependOnTheOrderOfExploring) {
  // Returns the nodes of the last chunk on the route only, so routes can be compared only if they
  // end at the same place. The one `Chunk` is reused along the way, so anything left in it from an
  // earlier stop would show up as a difference.
  const auto explore = [](std::initializer_list<NodePos> route) {
    World world({.generator = "v7"});
    Chunk chunk;
    for (const NodePos pos : route) {
      chunk.report.box = chunk_around(pos);
      world.engine().mapgen.generate(chunk);
    }
    return std::vector(chunk.nodes.nodes().begin(), chunk.nodes.nodes().end());
  };
  EXPECT_TRUE(explore({{0, 0, 0}}) == explore({{80, 0, 0}, {0, 300, 0}, {0, -80, 0}, {0, 0, 0}}));
}

TEST(DefaultMapgen, ExplorersFindCactusAndPapyrus) {
  World world({.generator = "v7"});
  const ItemTypes& types = world.engine().types;
  std::set<ContentId> missing{types.id("default:cactus"), types.id("default:sugarcane")};
  Chunk chunk;
  for (int i = 0; i < 200 && !missing.empty(); ++i) {
    // Samples a grid of 15 columns, 400 nodes apart: i = 31 gives {400, 0, 800}. The search stops
    // as soon as both plants are found.
    chunk.report.box = chunk_around({i % 15 * 400, 0, i / 15 * 400});
    world.engine().mapgen.generate(chunk);
    for (int column = 0; column < chunk_size * chunk_size; ++column) {
      const NodePos min = chunk.report.box.min;
      // The height map runs along x first and then z, so the remainder gives x and the quotient z.
      const NodePos pos{min.x + column % chunk_size, chunk.report.heightmap[column] + 2,
                        min.z + column / chunk_size};
      // Near the top of the chunk the height plus 2 can lie outside the box, where the chunk has
      // no node to read.
      if (chunk.report.box.contains(pos)) missing.erase(chunk.nodes[pos].id);
    }
  }
  EXPECT_THAT(missing, IsEmpty());
}

TEST(DefaultMapgen, NoTreeHasLeavesThatWouldDecayAtOnce) {
  // The radii agree with the reach that trunks show under v7 in the leaf decay tests: 3 for apple
  // trees, less for jungle trees. A change to one needs the other.
  const std::pair<std::string_view, int> decay_radii[] = {
      {"apple_tree", 3}, {"jungle_tree", 2}, {"pine_tree", 3}, {"acacia_tree", 2}, {"birch_tree", 3}};
  World world;
  const ItemTypes& types = world.engine().types;
  for (const SchematicFile& file : schematic_files()) {
    for (const auto& [kind, radius] : decay_radii) {
      if (!contains(file.name, kind)) continue;
      const auto cells = load_schematic(file.module, file.name).cells(types, 0);
      // Runs over every cell of the template and not just leaves. A trunk cell with chance 1
      // passes by itself, as its own reach contains it.
      for (const StructureCell& leaf : cells) {
        const Box reach = Box::around(leaf.offset, radius);
        const auto holds_it = [&](const StructureCell& cell) {
          // Only a trunk cell with chance 1 counts as support; one with another chance might be
          // missing from a grown tree.
          return reach.contains(cell.offset) && cell.chance == 1 && types.def(cell.node).group("tree") > 0;
        };
        EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), holds_it)) << file.name << leaf.offset;
      }
    }
  }
}

}  // namespace
}  // namespace loam
