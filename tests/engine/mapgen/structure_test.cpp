/*
 * Parses structures from their text form, places them in a world and looks at the nodes that
 * result. The tests cover mistakes in the text, turning, what a placement may overwrite and cells
 * left to chance, and end with the templates that the game ships.
 */
#include "engine/mapgen/structure.h"

#include "games/default/schematics.h"
#include "tests/world.h"

namespace loam {
namespace {

TEST(Structure, AMistakeIsReportedWithNameAndLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"layer\n.\n", "line 1"},
      {"legend\nTT default:tree\n", "line 2"},
      {"legend\nT default:tree\nT default:wood\nlayer\nT\n", "line 3"},
      {"legend\nT default:tree chance=2\nlayer\nT\n", "line 2"},
      {"legend\nT default:tree\n", "line 2"},
      {"legend\n// a remark\n\nlayer\n.x\n", "line 5"},
      {"legend\nlayer\n..\n...\n", "line 4"},
      {"legend\nlayer\n..\n..\nlayer\n..\n", "line 6"},
      {"legend\nlayer\nlayer\n.\n", "line 3"},
      {"legend\nlayer times=0\n.\n", "line 2"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { Structure::parse("hut", mistake.first); },
                testing::ThrowsMessage<Error>(StartsWith(cat("hut, ", mistake.second, ":"))))
        << mistake.first;
  }
}

TEST(Structure, TurnsWithItsFacingsAndKeepsItsLowestCorner) {
  const Structure row = Structure::parse("row", R"(legend
    c default:chest
    t default:torch_wall param2=4
    layer
    c..
    ..t)");
  // The row is 3 by 2 nodes, so a quarter turn takes (x, z) to (z, 2 - x): the torch at (2, 1)
  // goes to (1, 0) and no coordinate becomes negative. Chest and torch store their direction
  // differently but must face the same way.
  const struct {
    Rotation rotation;
    NodePos chest, torch, facing;
  } cases[] = {
      {Rotation::none, {0, 0, 0}, {2, 0, 1}, {0, 0, 1}},
      {Rotation::quarter, {0, 0, 2}, {1, 0, 0}, {1, 0, 0}},
      {Rotation::half, {2, 0, 1}, {0, 0, 0}, {0, 0, -1}},
      {Rotation::three_quarters, {1, 0, 0}, {0, 0, 2}, {-1, 0, 0}},
  };
  World world;
  NodePos corner{-8, 1, 3};
  for (const auto& turn : cases) {
    corner.x += 4;
    place_structure(world.map(), world.engine().random, row, {corner, turn.rotation});
    EXPECT_EQ(world.node_name(corner + turn.chest), "default:chest");
    EXPECT_EQ(facedir_to_dir(world.node(corner + turn.chest).param2), turn.facing);
    EXPECT_EQ(wallmounted_to_dir(world.node(corner + turn.torch).param2), turn.facing);
  }
}

TEST(Structure, ReplacesOnlyAirUnlessForced) {
  const Structure post =
      Structure::parse("post", "legend\nw default:wood\nW default:wood force\nlayer times=2\nwW.");
  World world;
  place_structure(world.map(), world.engine().random, post, {{0, 0, 0}});
  // The lower layer falls into the stone floor, where only the forced W gets its place; the upper
  // one is in air and gets both. The dot leaves its node as it was, even when the whole placement
  // is forced.
  EXPECT_THAT(world.map().find_in(Box::around({}, 3), "default:wood"),
              UnorderedElementsAre(NodePos{0, 1, 0}, NodePos{1, 0, 0}, NodePos{1, 1, 0}));

  place_structure(world.map(), world.engine().random, post.with_replaced("wood", "glass"), {.force = true});
  EXPECT_EQ(world.count(Box::around({}, 3), "default:glass"), 4);
  EXPECT_EQ(world.node_name({2, 0, 0}), "default:stone");
}

TEST(Structure, ACellAppearsByItsChance) {
  const Structure pole =
      Structure::parse("pole", "legend\nw default:wood chance=0.25\nlayer times=12\nwwwwwwwwww");
  World world;
  place_structure(world.map(), world.engine().random, pole, {{0, 1, 0}});
  // 12 layers of 10 cells at a chance of 0.25 give 30 on average.
  EXPECT_NEAR(world.count({{0, 1, 0}, {9, 12, 0}}, "default:wood"), 30, 15);
}

TEST(Structure, EveryTemplateOfTheGameParsesAndNamesRegisteredNodes) {
  World world;
  ASSERT_THAT(schematic_files(), Not(IsEmpty()));
  for (const SchematicFile& file : schematic_files()) {
    for (const std::string& name : load_schematic(file.module, file.name).node_names()) {
      EXPECT_TRUE(world.engine().types.find_node(name)) << file.name << ": " << name;
    }
  }
  EXPECT_THROW(load_schematic("default", "castle.mts"), Error);
}

}  // namespace
}  // namespace loam
