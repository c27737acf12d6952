/*
 * Grows trees from saplings or straight from the builder functions, and follows what becomes of
 * leaves once trunks are gone. `plant_on_dirt` clears the space and sets up good conditions, a
 * test may then spoil one of them, and `skip_the_wait` makes the sapling's timer fire. The results
 * are counted within `crown`, the space around `foot`. The decay tests compare leaves near a
 * removed trunk by kind, distance and the way they were placed.
 */
#include "games/default/files/default/tree_builder.h"
#include "tests/world.h"

namespace loam {
namespace {

constexpr NodePos foot{8, 1, 8};
// Reaches 6 nodes to each side of the foot and 20 up. It starts at the foot's height, so the soil
// below is neither cleared nor counted.
constexpr Box crown{{2, 1, 2}, {14, 20, 14}};

void plant_on_dirt(World& world, std::string_view sapling) {
  world.engine().clock.set_time_of_day(0.5);
  // This has to come before the sapling is set, since the foot lies inside the crown. It also
  // removes the tree of an earlier case.
  world.fill(crown, "air");
  world.set(foot.below(), "default:dirt");
  world.set(foot, sapling);
}

void skip_the_wait(World& world) {
  // Replaces the timer that the sapling got when it was set, so a test that looks at that timer
  // must do so first.
  world.map().start_timer(foot, 0.1);
  world.wait(1);
}

TEST(Saplings, EachGrowsIntoItsOwnKindOfTree) {
  World world;
  world.join("ann");
  for (const auto& [sapling, trunk, leaves] : {std::tuple{"sapling", "tree", "leaves"},
                                               {"junglesapling", "jungletree", "jungleleaves"},
                                               {"pine_sapling", "pine_tree", "pine_needles"},
                                               {"acacia_sapling", "acacia_tree", "acacia_leaves"},
                                               {"birch_sapling", "birch_tree", "birch_leaves"}}) {
    plant_on_dirt(world, cat("default:", sapling));
    // Allows any timeout from 300 to 1500 s.
    EXPECT_NEAR(world.map().timer(foot).value().timeout, 900, 600);
    skip_the_wait(world);
    EXPECT_EQ(world.node_name(foot), cat("default:", trunk));
    EXPECT_GT(world.count(crown, cat("default:", leaves)), 10) << sapling;
  }
  EXPECT_THAT(world.seen.log, Contains("An birch sapling grows into a tree at (8,1,8)"));
}

TEST(Saplings, WithoutSoilOrLightTheyTryAgainLater) {
  World world;
  world.join("ann");
  // Each round spoils one condition only: first night over dirt, then stone at noon, as
  // `plant_on_dirt` sets the time back.
  for (const bool dark : {true, false}) {
    plant_on_dirt(world, "default:sapling");
    if (dark) world.engine().clock.set_time_of_day(0);
    if (!dark) world.set(foot.below(), "default:stone");
    skip_the_wait(world);
    EXPECT_EQ(world.node_name(foot), "default:sapling");
    // The timer started by `skip_the_wait` was 0.1 s, so 300 shows that the sapling set a new one.
    EXPECT_EQ(world.map().timer(foot).value().timeout, 300);
  }
}

TEST(Saplings, APineBesideSnowGrowsSnowy) {
  for (const char* snow : {"default:snowblock", "stairs:slab_default_snowblock"}) {
    World world;
    world.join("ann");
    plant_on_dirt(world, "default:pine_sapling");
    // Lies beside the dirt, below the crown, so the snow counted there can only have come with the
    // tree.
    world.set(foot + NodePos{1, -1, 0}, snow);
    skip_the_wait(world);
    EXPECT_GT(world.count(crown, "default:snow"), 0) << snow;
  }
}

TEST(Saplings, PlantingOneCostsASaplingOutsideCreativeMode) {
  for (const bool creative : {false, true}) {
    World world({.settings = {{"creative_mode", creative ? "true" : "false"}}});
    auto ann = world.join("ann");
    ann.place("default:birch_sapling 2", {0, 1, 2});
    EXPECT_EQ(world.node_name({0, 1, 2}), "default:birch_sapling");
    EXPECT_THAT(world.seen.log, Contains("ann places node default:birch_sapling at (0,1,2)"));
    EXPECT_EQ(ann.count("default:birch_sapling"), creative ? 2 : 1);
  }
}

TEST(Saplings, NoneIsPlantedWhoseTreeWouldReachIntoProtection) {
  World world;
  auto ann = world.join("ann");
  // Protection starts at height 16, which is 15 above the foot. That is the highest node the
  // jungle sapling asks about, as raising the roof by one lets it be planted.
  int roof = 16;
  world.engine().protection.is_protected = [&](NodePos pos, std::string_view) { return pos.y >= roof; };

  ann.place("default:junglesapling 2", {0, 1, 2});
  EXPECT_EQ(world.node_name({0, 1, 2}), "air");
  EXPECT_THAT(ann.chat(), Contains("Jungle Tree Sapling will intersect protection on growth"));

  ++roof;
  ann.rightclick({0, 0, 2});
  EXPECT_EQ(world.node_name({0, 1, 2}), "default:junglesapling");
  // One of two is left, so the refused attempt cost nothing.
  EXPECT_EQ(ann.count("default:junglesapling"), 1);
}

TEST(TreeBuilder, TreesStayInTheirSpaceAndSpareWhatStandsThere) {
  struct Case {
    std::function<void(Engine&)> grow;
    const char *trunk, *extra;
    Range<int> trunk_height;
    int reach;
  };
  const Case cases[] = {
      {[](Engine& engine) { grow_tree(engine, foot, true); }, "default:tree", "default:apple", {4, 5}, 2},
      {[](Engine& engine) { grow_jungle_tree(engine, foot); },
       "default:jungletree",
       "default:jungleleaves",
       {8, 12},
       3},
      {[](Engine& engine) { grow_pine_tree(engine, foot, true); },
       "default:pine_tree",
       "default:snow",
       {10, 14},
       3},
  };
  World world;
  // A column of 16 glass nodes diagonally next to the trunk, inside the reach of the leaves. It is
  // filled in after `plant_on_dirt`, which would clear it away.
  const Box pillar{foot + NodePos{1, 0, 1}, foot + NodePos{1, 15, 1}};
  for (const Case& c : cases) {
    plant_on_dirt(world, "default:sapling");
    world.fill(pillar, "default:glass");
    c.grow(world.engine());

    const int height = world.count({foot, foot.above(19)}, c.trunk);
    EXPECT_TRUE(height >= c.trunk_height.min && height <= c.trunk_height.max) << c.trunk << " " << height;
    EXPECT_GT(world.count(crown, c.extra), 0) << c.trunk;
    EXPECT_EQ(world.count(pillar, "default:glass"), pillar.volume());
    // Leaves in the whole crown equal those within the reach, so none grew farther out.
    EXPECT_EQ(world.count(crown, "group:leaves"),
              world.count(Box::around(foot, {c.reach, 19, c.reach}), "group:leaves"));
  }
}

TEST(LeafDecay, AFelledTreeLeavesOnlyApplesAndSaplings) {
  World world;
  auto ann = world.join("ann");
  grow_tree(world.engine(), foot, true);
  const int apples = world.count(crown, "default:apple");
  ASSERT_GT(apples, 0);

  // The list of trunks is made once before the loop, so digging them does not disturb it.
  for (const NodePos trunk : world.map().find_in(crown, "default:tree")) world.engine().dig_node(trunk, ann);
  const int leaves = world.count(crown, "group:leafdecay");
  world.wait(3.9);
  // Nothing may decay in the first 3.9 s, and everything must be gone by 16.9 s.
  EXPECT_EQ(world.count(crown, "group:leafdecay"), leaves);
  world.wait(13);

  EXPECT_EQ(world.count(crown, "group:leafdecay"), 0);
  EXPECT_EQ(world.dropped("default:apple"), apples);
  EXPECT_EQ(world.dropped("default:leaves"), 0);
}

TEST(LeafDecay, SparesPlacedLeavesOtherKindsAndThoseWithATrunkLeft) {
  World world;
  auto ann = world.join("ann");
  world.set({0, 1, 3}, "default:tree");
  world.set({6, 1, 3}, "default:tree");
  // Stands 3 nodes from both trunks, so the one at x = 6 still holds it when the other goes.
  world.set({3, 1, 3}, "default:leaves");
  world.set({-1, 1, 3}, "default:birch_leaves");
  ann.place("default:leaves", {0, 1, 2});
  // Sneaking makes placed leaves decay like grown ones, but not a placed apple: of the two nodes
  // placed after this, only the leaves are absent from the list below.
  ann.keys({.sneak = true});
  ann.place("default:apple", {-1, 1, 2});
  ann.place("default:leaves", {1, 1, 2});

  world.map().remove({0, 1, 3});
  world.wait(17);

  EXPECT_THAT(world.map().find_in(Box::around({0, 1, 3}, 4), "group:leafdecay"),
              UnorderedElementsAre(NodePos{3, 1, 3}, NodePos{-1, 1, 3}, NodePos{0, 1, 2}, NodePos{-1, 1, 2}));
}

TEST(LeafDecay, ALeafKeepsTheTimeThatTheFirstFelledTrunkGaveIt) {
  World world;
  const NodePos leaf{0, 3, 3};
  world.set({1, 1, 3}, "default:tree");
  world.set({-1, 1, 3}, "default:tree");
  world.set(leaf, "default:leaves");

  world.map().remove({1, 1, 3});
  // The timer starts although the second trunk still stands within reach; `value()` would throw if
  // there were none.
  const double timeout = world.map().timer(leaf).value().timeout;
  world.step();
  world.map().remove({-1, 1, 3});

  EXPECT_EQ(world.map().timer(leaf).value().timeout, timeout);
  // A restarted timer would have an elapsed time of 0, so this holds even if a new timeout
  // happened to equal the old one.
  EXPECT_GT(world.map().timer(leaf).value().elapsed, 0);
}

TEST(LeafDecay, TheOldGeneratorSwapsTheReachOfAppleAndJungleTrunks) {
  struct Case {
    const char *generator, *trunk, *leaves;
    bool reached;
  };
  const Case cases[] = {
      {"v6", "default:tree", "default:leaves", false},
      {"v6", "default:jungletree", "default:jungleleaves", true},
      {"v7", "default:tree", "default:leaves", true},
      {"v7", "default:jungletree", "default:jungleleaves", false},
  };
  for (const Case& c : cases) {
    World world({.generator = c.generator});
    // The leaf is 3 away along each axis, at the corner of a cube of radius 3. A reach of 2 misses
    // it.
    const NodePos trunk{0, 200, 0}, leaf = trunk + NodePos{3, 3, -3};
    world.set(trunk, c.trunk);
    world.set(leaf, c.leaves);

    world.map().remove(trunk);

    EXPECT_EQ(world.map().timer(leaf).has_value(), c.reached) << c.generator << " " << c.trunk;
  }
}

TEST(Saplings, TheGeneratorSettingAtGrowthChoosesHowTheTreeIsBuilt) {
  World world;
  auto ann = world.join("ann");
  // The apple tree built by code has a trunk of 4 or 5; the template's is longer.
  for (const auto& [generator, by_code] : {std::pair{"v6", true}, {"void", false}}) {
    EXPECT_EQ(ann.say(cat("/set mg_name ", generator)), cat("mg_name = ", generator));
    // Clears the first tree away, or its trunk would add to the count of the second.
    plant_on_dirt(world, "default:sapling");
    skip_the_wait(world);
    EXPECT_EQ(world.count(crown, "default:tree") <= 5, by_code) << generator;
  }
  EXPECT_EQ(world.engine().mapgen.kind(), GeneratorKind::void_);
}

}  // namespace
}  // namespace loam
