/*
 * Works a bench through a player's moves, form fields and waiting time, then checks the pieces cut
 * from blocks as items and as nodes. The bench tests share one fixed position: at_the_saw puts
 * blocks in the craft list there, and offers reads the counts that the bench derives from them.
 * The CutShapes tests mostly go through the registries instead, where all_pieces and
 * everything_asked_for gather what is compared. Each test builds its own World, so nothing carries
 * over from one to the next.
 */
#include "games/default/files/workbench/cut_shapes.h"
#include "tests/world.h"

namespace loam {
namespace {

constexpr NodePos bench{0, 1, 2};

SlotAddress on_bench(std::string list, int slot = 0) { return {bench, std::move(list), slot}; }

// The blocks go by way of main slot 0, where hold puts them, and the whole stack moves to the
// bench, which leaves that slot empty for the test.
TestPlayer at_the_saw(World& world, std::string_view blocks) {
  auto ann = world.join("ann");
  ann.place("workbench:workbench", bench);
  ann.hold(blocks);
  ann.move(own_slot("main", 0), on_bench("craft"));
  return ann;
}

std::vector<int> offers(World& world) {
  std::vector<int> counts;
  for (const ItemStack& offer : world.inventory(bench).list("forms")) counts.push_back(offer.count());
  return counts;
}

// A piece is told by its "stairs" group, not by its name. The pointers refer to definitions held
// elsewhere, so use the result only while the World it came from lives.
std::vector<const ItemDef*> all_pieces(const ItemTypes& types) {
  std::vector<const ItemDef*> pieces = types.all();
  std::erase_if(pieces, [](const ItemDef* item) { return !item->groups.lists("stairs"); });
  return pieces;
}

/// Every ingredient of every recipe, and every node name that a periodic or load action asks for.
std::set<std::string> everything_asked_for(const World& world) {
  std::set<std::string> asked;
  const auto add = [&](const std::vector<std::string>& names) { asked.insert(names.begin(), names.end()); };
  for (const Recipe& recipe : world.engine().recipes.all()) {
    std::visit(
        [&](const auto& made) {
          using Kind = std::decay_t<decltype(made)>;
          // Shaped recipes keep names in rows and shapeless ones in a flat list; what remains has
          // a single input. A new kind of recipe without an input member would fail to compile
          // here.
          if constexpr (std::is_same_v<Kind, ShapedRecipe>) {
            for (const auto& row : made.rows) add(row);
          } else if constexpr (std::is_same_v<Kind, ShapelessRecipe>) {
            add(made.inputs);
          } else {
            asked.insert(made.input);
          }
        },
        recipe);
  }
  for (const PeriodicAction& action : world.map().periodic_actions()) {
    add(action.nodenames);
    add(action.neighbors);
  }
  for (const LoadAction& action : world.map().load_actions()) add(action.nodenames);
  return asked;
}

TEST(Workbench, TheSawChargesWholeBlocksAndItsOffersFollowTheInput) {
  World world;
  auto ann = at_the_saw(world, "default:stone 10");
  // One block gives 8, 4, 2 or 1 pieces depending on the shape, and an offer stops at 64: ten
  // blocks would make 80 of the first shape, but 64 are shown.
  EXPECT_THAT(offers(world), ElementsAre(64, 40, 40, 40, 40, 20, 20, 20, 10, 10, 20, 10));

  ann.move(on_bench("forms", 0), own_slot("main"), 57);
  EXPECT_EQ(ann.count("stairs:micropanel_default_stone"), 57);
  // At 8 to a block, 57 pieces use up 8 blocks, the last one only in part, so 2 blocks remain and
  // the first offer is 16.
  EXPECT_THAT(offers(world), ElementsAre(16, 8, 8, 8, 8, 4, 4, 4, 2, 2, 4, 2));

  EXPECT_FALSE(ann.client().move(on_bench("forms", 1), on_bench("storage")));
  EXPECT_FALSE(ann.client().move(on_bench("forms", 1), own_slot("main", 0)));
  ann.move(on_bench("craft"), own_slot("main"), 1);
  // Exactly one block's worth is left, which also shows that the two refused moves charged
  // nothing.
  EXPECT_THAT(offers(world), ElementsAre(8, 4, 4, 4, 4, 2, 2, 2, 1, 1, 2, 1));
  ann.move(on_bench("craft"), on_bench("storage"));
  EXPECT_TRUE(world.inventory(bench).is_empty("forms"));
}

TEST(Workbench, ClosingOrDiggingDropsTheRealStacksOnly) {
  for (const bool digs : {false, true}) {
    World world;
    auto ann = at_the_saw(world, "default:stone 10");
    // This craft list is the player's own grid, not the bench's list of the same name. It is
    // emptied when the form closes, but not when the bench is dug.
    ann.inventory().set_stack("craft", 4, world.stack("default:cobble 3"));
    ann.rightclick(bench);

    digs ? ann.dig(bench) : ann.close_form();

    EXPECT_EQ(world.dropped("default:stone"), 10);
    EXPECT_EQ(world.dropped("default:cobble"), digs ? 0 : 3);
    // Offers are only a view of what could be cut. Dropping them as well would hand out pieces on
    // top of the ten blocks they stand for.
    EXPECT_EQ(world.dropped("stairs:slab_default_stone"), 0);
    EXPECT_TRUE(world.inventory(bench).is_empty("forms"));
  }
}

TEST(Workbench, EveryoneSeesThePageLastChosenAndClosingKeepsIt) {
  World world({.multiplayer = true});
  auto ann = world.join("ann"), bob = world.join("bob");
  ann.place("workbench:workbench", bench);
  // Each call opens the form anew, so the layout read is the one the bench gives at that moment,
  // not one left over from before a page change.
  const auto layout = [&](const TestPlayer& player) {
    player.rightclick(bench);
    return player.client().open_form().value().layout;
  };
  EXPECT_THAT(layout(ann), HasSubstr("craftpreview"));

  ann.send_fields({{"creating", ""}});
  ann.close_form();
  EXPECT_THAT(layout(bob), HasSubstr(";forms;"));
  bob.send_fields({{"anvil", ""}});
  EXPECT_THAT(layout(ann), HasSubstr(";hammer;"));
  ann.send_fields({{"back", ""}});
  EXPECT_THAT(layout(bob), HasSubstr("craftpreview"));
}

TEST(Workbench, EachSlotTakesOnlyWhatBelongsThere) {
  // The numbers after an item name are its count and its wear, so the sword is unworn while the
  // hammer and the pick are worn.
  const std::pair<std::string_view, std::string_view> refused[] = {
      {"default:sword_steel", "tool"},        {"workbench:hammer 1 700", "tool"},
      {"default:pick_steel 1 100", "hammer"}, {"default:chest", "craft"},
      {"stairs:slab_default_stone", "craft"}, {"default:stone", "forms"},
  };
  World world;
  auto ann = at_the_saw(world, "default:stone");
  for (const auto& [item, list] : refused) {
    ann.hold(item);
    EXPECT_FALSE(ann.client().move(own_slot("main", 0), on_bench(std::string(list)))) << item;
  }
}

TEST(Workbench, TheAnvilRepairsAWornToolAtTheHammersCost) {
  World world;
  auto ann = at_the_saw(world, "default:stone");
  ann.hold("default:pick_steel 1 1200");
  ann.move(own_slot("main", 0), on_bench("tool"));
  ann.hold("workbench:hammer");
  ann.move(own_slot("main", 0), on_bench("hammer"));
  world.wait(3);

  // An item string leaves out a count of 1 and a wear of 0, so the bare name shows that the pick
  // is fully repaired.
  EXPECT_EQ(world.inventory(bench).stack("tool", 0).to_string(), "default:pick_steel");
  EXPECT_EQ(world.inventory(bench).stack("hammer", 0).wear(), 2100);
  EXPECT_FALSE(world.map().timer(bench));

  world.inventory(bench).set_stack("tool", 0, world.stack("default:axe_steel 1 300"));
  // Wear ends at 65535, so this hammer has 435 left, less than one repair costs: the tool is still
  // mended in that step, but the hammer is used up.
  world.inventory(bench).set_stack("hammer", 0, world.stack("workbench:hammer 1 65100"));
  // The stacks were set directly and not moved in by a player, so the test starts the timer
  // itself.
  world.map().start_timer(bench, 0.5);
  world.wait(0.5);
  EXPECT_EQ(world.inventory(bench).stack("tool", 0).wear(), 0);
  EXPECT_TRUE(world.inventory(bench).is_empty("hammer"));
  world.wait(0.5);
  EXPECT_FALSE(world.map().timer(bench));
}

TEST(CutShapes, ExistForPlainBlocksOnlyAndUnderTheirOldNames) {
  World world;
  const ItemTypes& types = world.engine().types;

  for (const char* block : {"default_glass", "default_leaves", "wool_red", "hardened_clay_red",
                            "farming_straw", "sponge_sponge", "mobs_cheeseblock"}) {
    EXPECT_TRUE(types.find(cat("stairs:slope_", block))) << block;
  }
  for (const char* block :
       {"default_chest", "default_furnace", "vessels_shelf", "default_glass_red", "tnt_tnt",
        "default_bedrock", "default_water_source", "default_cactus", "lumicors_materials_bluestoneblock"}) {
    EXPECT_FALSE(types.find(cat("stairs:slope_", block))) << block;
  }
  // Both blocks would give the same short name and only one can have it. Either will do, as long
  // as the other raises no warning.
  EXPECT_THAT(world.stack("stairs:slab_black").name(),
              testing::AnyOf("stairs:slab_wool_black", "stairs:slab_hardened_clay_black"));
  EXPECT_THAT(world.seen.warnings, IsEmpty()) << "a short name that is taken is passed over quietly";
  EXPECT_EQ(world.stack("default:stone_slab").def().description, "Stone Slab");
  // An old name resolves to the present one, for the shape as well as for the block: corner
  // becomes outerstair and steel becomes default_steelblock.
  EXPECT_EQ(world.stack("stairs:corner_steel").name(), "stairs:outerstair_default_steelblock");
  EXPECT_EQ(world.stack("stairs:nanoslab_lapis_block").name(), "stairs:microslab_default_lapisblock");
  EXPECT_EQ(types.group("stairs:slab_wood", "wood"), 0);
  EXPECT_EQ(types.find("stairs:slab_glowstone")->light_source, 5);
}

TEST(CutShapes, KeepTheLookAndFallOfTheirBlockButNotItsRecipeGroups) {
  // The node is registered after the shapes were cut, so no slab of it exists.
  World world({.load = [](Game& game) { game.builtin.register_node("test:late", {.tiles = {"late.png"}}); }});
  auto ann = world.join("ann");
  const ItemTypes& types = world.engine().types;
  EXPECT_FALSE(types.find("stairs:slab_test_late"));

  const auto tile_count = [&](std::string_view name) { return types.find(name)->tiles.size(); };
  EXPECT_EQ(tile_count("stairs:stair_default_glass"), 1);
  EXPECT_EQ(tile_count("stairs:slope_default_glass"), 2);

  ann.place("default:dirt", {0, 1, 2});
  ann.place("stairs:slab_default_sand", {0, 2, 2});
  ann.dig({0, 1, 2});
  world.wait(2);
  // The slab fell one node and became a node again, instead of ending as a dropped item.
  EXPECT_EQ(world.node_name({0, 1, 2}), "stairs:slab_default_sand");
  ann.dig({0, 1, 2});
  EXPECT_EQ(world.dropped("stairs:slab_default_sand"), 1);

  const std::vector<std::string> slabs(2, "stairs:slab_default_wood");
  EXPECT_TRUE(ann.craft({slabs, slabs}).empty());
}

TEST(CutShapes, NoRecipeFuelOrUpkeepTakesAPieceForItsBlock) {
  // These ask what a node is made of, not what it is good for: a piece burns, and a piece of ice cools lava.
  constexpr std::string_view matter[] = {"group:flammable", "group:igniter", "group:cools_lava"};
  World world;
  const ItemTypes& types = world.engine().types;
  const Recipes& recipes = world.engine().recipes;
  const std::vector<const ItemDef*> pieces = all_pieces(types);
  // Twelve shapes of more than fifty blocks. Without this check an empty list would let the loops
  // below pass without testing anything.
  ASSERT_THAT(pieces, SizeIs(testing::Gt(12 * 50)));

  for (const std::string& asked : everything_asked_for(world)) {
    // Plain names are skipped, as are the empty strings that may fill a recipe's grid. An exempt
    // group is matched as a whole string, so a combined request that includes it is still checked.
    if (!asked.starts_with("group:") || std::ranges::find(matter, asked) != std::end(matter)) continue;
    const NodeSet& members = types.node_set({asked});
    for (const ItemDef* piece : pieces) {
      // substr(6) cuts off "group:". For "group:a,b" a piece counts only if it is in both a and b.
      const bool in_every_group = std::ranges::all_of(split(std::string_view(asked).substr(6), ','),
                                                      [&](auto group) { return piece->group(group) != 0; });
      EXPECT_FALSE(in_every_group || members.contains(piece->id)) << piece->name << " counts as " << asked;
    }
  }
  for (const ItemDef* piece : pieces) {
    EXPECT_FALSE(recipes.cook(world.stack(piece->name))) << piece->name;
    EXPECT_FALSE(recipes.burn(world.stack(piece->name))) << piece->name;
  }
}

TEST(CutShapes, AreDugBurntAndFellAsTheirBlock) {
  World world;
  const ItemTypes& types = world.engine().types;
  std::vector<const ToolCapabilities*> diggers;
  for (const ItemDef* item : types.all()) {
    if (item->tool_capabilities) diggers.push_back(&*item->tool_capabilities);
  }
  ASSERT_THAT(diggers, SizeIs(testing::Gt(20)));

  std::set<std::string> shapes;
  // The shape stands between "stairs:", which is 7 characters, and the first underscore: in
  // "stairs:slab_default_stone" that is at 11, so 4 characters are taken, "slab".
  for (const ItemDef* piece : all_pieces(types))
    shapes.insert(piece->name.substr(7, piece->name.find('_') - 7));
  std::map<std::string, const ItemDef*, std::less<>> block_of;
  for (const ItemDef* block : types.all()) {
    // The names are built forward from each block because a piece's name can't be split back
    // reliably: "hardened_clay_red" doesn't show which underscore stood for the colon.
    for (const std::string& shape : shapes) block_of.emplace(CutShapes::name_of(shape, block->name), block);
  }

  for (const ItemDef* piece : all_pieces(types)) {
    const ItemDef& block = *block_of.at(piece->name);
    for (const char* group : {"flammable", "falling_node", "slippery"}) {
      EXPECT_EQ(piece->group(group), block.group(group)) << piece->name << ' ' << group;
    }
    for (const ToolCapabilities* tool : diggers) {
      const auto piece_dug = dig_params(piece->groups, *tool), block_dug = dig_params(block.groups, *tool);
      // This has to stop the test on a mismatch, since block_dug is dereferenced below after a
      // check of piece_dug alone.
      ASSERT_EQ(piece_dug.has_value(), block_dug.has_value()) << piece->name;
      if (!piece_dug) continue;
      EXPECT_EQ(piece_dug->time, block_dug->time) << piece->name;
      EXPECT_EQ(piece_dug->wear, block_dug->wear) << piece->name;
    }
  }
}

TEST(CutShapes, APieceOfGrassyDirtNeitherDiesNorSpreads) {
  World world;
  world.join("ann");
  constexpr auto grassy = "default:dirt_with_grass",
                 grassy_piece = "stairs:micropanel_default_dirt_with_grass";
  // Each row is 16 nodes long. Stone covers the rows at z 4 and 5, whole blocks beside pieces; the
  // pieces at z 7 lie open next to bare dirt at z 8.
  world.fill({{-8, 1, 4}, {7, 1, 4}}, grassy);
  world.fill({{-8, 1, 5}, {7, 1, 5}}, grassy_piece);
  world.fill({{-8, 2, 4}, {7, 2, 5}}, "default:stone");
  world.fill({{-8, 1, 7}, {7, 1, 7}}, grassy_piece);
  world.fill({{-8, 1, 8}, {7, 1, 8}}, "default:dirt");

  world.wait(600);

  // The whole blocks are the control: more than half must have died, which shows that the wait was
  // long enough for the pieces' survival to mean something.
  EXPECT_LT(world.count({{-8, 1, 4}, {7, 1, 4}}, grassy), 8) << "whole grassy dirt under stone dies";
  EXPECT_EQ(world.count({{-8, 1, 5}, {7, 1, 5}}, grassy_piece), 16);
  EXPECT_EQ(world.count({{-8, 1, 7}, {7, 1, 7}}, grassy_piece), 16);
  EXPECT_EQ(world.count({{-8, 1, 8}, {7, 1, 8}}, "default:dirt"), 16);
}

TEST(CutShapes, APlayerWalksUpAFlightOfStairs) {
  World world;
  auto ann = world.join("ann");
  ann.look(-90, 0);
  for (const int step : {1, 2, 3}) {
    world.set({step, step - 1, 0}, "default:stone");
    ann.place("stairs:stair_default_cobble", {step, step, 0});
  }
  // The landing is long enough that she is still on it when the two seconds are over.
  world.fill({{4, 3, 0}, {15, 3, 0}}, "default:stone");

  ann.keys({.up = true});
  world.wait(2);

  // A node at y 3 reaches from 2.5 to 3.5, so this is the height of feet standing on the landing.
  EXPECT_NEAR(ann.pos().y, 3.5, 0.01);
}

}  // namespace
}  // namespace loam
