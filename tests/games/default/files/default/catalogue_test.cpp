/*
 * Samples the default game's catalogue: recipes, tool levels, drops, plants, fishing, snow and
 * sounds. Some tests ask the definitions directly, which keeps thousands of digs cheap, and others
 * act through a player so that wear, damage and thrown items follow the normal path. Each test
 * starts from a fresh World, and those with chance in them allow a range.
 */
#include "games/default/files/default/default.h"
#include "tests/world.h"

namespace loam {
namespace {

constexpr NodePos ahead{0, 1, 2};

TEST(Catalogue, FromTrunksToAPickAndAFurnace) {
  World world;
  auto ann = world.join("ann");
  const std::string wood = "default:wood", pine = "default:pine_wood", stick = "default:stick",
                    cobble = "default:cobble";

  EXPECT_EQ(ann.craft({{"default:tree"}}), world.stack("default:wood 4"));
  // Different kinds of wood may be mixed in one recipe.
  EXPECT_EQ(ann.craft({{wood}, {pine}}), world.stack("default:stick 4"));
  EXPECT_EQ(ann.craft({{wood, pine, wood}, {"", stick}, {"", stick}}).name(), "default:pick_wood");
  EXPECT_EQ(ann.craft({{cobble, cobble, cobble}, {cobble, "", cobble}, {cobble, cobble, cobble}}).name(),
            "default:furnace");
  EXPECT_EQ(ann.craft({{stick, "", stick}, {stick, stick, stick}, {stick, "", stick}}).name(),
            "default:ladder_wood");
  EXPECT_EQ(ann.craft({{wood, stick, wood}, {wood, stick, wood}}), world.stack("default:fence_wood 4"));
}

TEST(Catalogue, HarderRockNeedsABetterPick) {
  World world;
  // A pick can dig a node if dig_params finds a match between its capabilities and the node's
  // groups. The pick must have capabilities of its own, as the pointer or optional is dereferenced
  // unchecked.
  const auto digs = [&](const char* pick, const char* node) {
    return dig_params(world.stack(node).def().groups, *world.stack(pick).def().tool_capabilities).has_value();
  };
  const std::array picks = {"default:pick_wood", "default:pick_stone", "default:pick_steel",
                            "default:pick_diamond"};
  const std::array rocks = {"default:stone", "default:stone_with_iron", "default:obsidian",
                            "default:diamondblock", "default:bedrock"};
  for (std::size_t pick = 0; pick < picks.size(); ++pick) {
    for (std::size_t rock = 0; rock < rocks.size(); ++rock) {
      // Both lists go from weakest to hardest, so a pick digs the rocks up to its own index.
      // Steel, at 2, manages stone, iron ore and obsidian but not the diamond block. Bedrock has
      // index 4, beyond the last pick.
      EXPECT_EQ(digs(picks[pick], rocks[rock]), rock <= pick) << picks[pick] << " on " << rocks[rock];
    }
  }
}

TEST(Catalogue, RareDropsTakeThePlaceOfTheUsualOne) {
  World world;
  constexpr int digs = 6000;
  for (const auto& [node, rare, rarity] : {std::tuple{"default:dirt", "default:bone", 30},
                                           {"default:gravel", "default:flint", 8},
                                           {"default:birch_leaves", "default:birch_sapling", 20}}) {
    int found = 0;
    for (int dig = 0; dig < digs; ++dig) {
      const auto drops = world.builtin().get_node_drops(world.engine().types.node(node));
      // Exactly one drop each time shows that the rare item replaces the usual one instead of
      // joining it.
      ASSERT_THAT(drops, SizeIs(1));
      found += drops[0].name() == rare;
    }
    // The tolerance is a quarter of the expected number: 200 ± 50 for bone, 750 ± 187 for flint
    // and 300 ± 75 for saplings.
    EXPECT_NEAR(found, digs / rarity, digs / rarity / 4) << node;
  }
}

TEST(Catalogue, SnowWhitensOnlyGreenGrass) {
  World world;
  for (const auto& [ground, becomes] : {std::pair{"default:dirt_with_grass", "default:dirt_with_snow"},
                                        {"default:dirt_with_dry_grass", "default:dirt_with_dry_grass"}}) {
    // The ground goes in first, because setting the snow is what changes the node below it.
    world.set(ahead.below(), ground);
    world.set(ahead, "default:snowblock");
    EXPECT_EQ(world.node_name(ahead.below()), becomes);
  }
}

TEST(Catalogue, SugarcaneIsDugUpwardsAndVinesDownwards) {
  World world;
  auto ann = world.join("ann");
  const Box column{ahead, ahead.above(3)};

  world.fill(column, "default:sugarcane");
  // Digging the second of four canes takes the two above as well, so one stays and three drop.
  world.engine().dig_node(ahead.above(), ann);
  EXPECT_EQ(world.count(column, "default:sugarcane"), 1);
  EXPECT_EQ(world.dropped("default:sugarcane"), 3);

  world.fill(column, "default:vine");
  // Digging the third vine takes those below and leaves just the top one; vines dug by hand drop
  // nothing.
  world.engine().dig_node(ahead.above(2), ann);
  EXPECT_THAT(world.map().find_in(column, "default:vine"), ElementsAre(ahead.above(3)));
  EXPECT_EQ(world.dropped("default:vine"), 0);
}

TEST(Catalogue, NoSugarcaneColumnIsTooTallToDigWhole) {
  World world({.settings = {{"creative_mode", "true"}}});
  auto ann = world.join("ann");
  // The column has 20001 nodes. Digging that called itself for each node above would nest that
  // deep and could exhaust the stack.
  const Box column{ahead, ahead.above(20000)};
  world.fill(column, "default:sugarcane");

  world.engine().dig_node(ahead, ann);

  EXPECT_EQ(world.count(column, "air"), column.volume());
}

TEST(Catalogue, ACactusPricksExceptInCreativeMode) {
  for (const bool creative : {false, true}) {
    World world({.settings = {{"creative_mode", creative ? "true" : "false"}, {"enable_damage", "true"}}});
    auto ann = world.join("ann");
    world.set({1, 1, 0}, "default:cactus");
    ann.set_pos({0.25, 0.5, 0});
    // wait_until gives true as soon as two points are lost. In creative mode it has to run out its
    // 2 seconds and give false.
    EXPECT_EQ(world.wait_until([&] { return ann.hp() == player_max_hp - 2; }, 2), !creative);
  }
}

TEST(Catalogue, ThePoleFishesInTheSeaUntilIts65thCast) {
  World world;
  auto ann = world.join("ann");
  ann.hold("default:pole");
  world.set(ahead, "default:river_water_source");
  ann.click(ahead);
  // A cast into river water does not count, so the pole shows no wear before the sea casts are
  // counted.
  EXPECT_EQ(ann.wielded_item().wear(), 0);

  world.set(ahead, "default:water_source");
  for (int cast = 0; cast < 64; ++cast) ann.click(ahead);
  EXPECT_EQ(ann.count("default:pole"), 1);
  ann.click(ahead);
  EXPECT_EQ(ann.count("default:pole"), 0);
  // Catching is random, so any count from 1 to 15 passes; none at all fails.
  EXPECT_NEAR(ann.count("default:fish_raw"), 8, 7);
}

TEST(Catalogue, ASnowballLeavesSnowWhereItLands) {
  World world;
  auto ann = world.join("ann");
  ann.hold("default:snowball 3");
  ann.look(0, 30);
  ann.click();
  EXPECT_EQ(ann.count("default:snowball"), 2);
  // The snow appears only once the thrown ball lands, so the test polls for up to 3 seconds.
  EXPECT_TRUE(world.wait_until([&] { return world.count({{-1, 1, 0}, {1, 1, 5}}, "default:snow") == 1; }, 3));
}

TEST(Catalogue, ASoundTableKeepsWhatItWasGiven) {
  const NodeSounds sounds = node_sound_stone_defaults({.footstep = NodeSound{"mine", 0.5}});
  EXPECT_EQ(sounds.footstep->name, "mine");
  EXPECT_EQ(sounds.dug->name, "default_hard_footstep");
  EXPECT_EQ(sounds.place->name, "default_place_node_hard");
  // Missing entries are filled in from defaults, but dig has none and stays unset.
  EXPECT_FALSE(sounds.dig);
}

}  // namespace
}  // namespace loam
