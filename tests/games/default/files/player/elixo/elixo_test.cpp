/*
 * Drinks potions and checks the movement factors, the empty bottle and the digging that they
 * bring, and looks for a recipe behind potions and armor. drink puts a potion in the player's hand
 * and clicks, and the steps of the world then let effects run out and moles dig. Two mole tests
 * call the module directly instead, without a potion.
 */
#include "games/default/files/player/elixo/elixo.h"

#include "tests/world.h"

namespace loam {
namespace {

/// The outputs of the recipes whose every ingredient is a registered item or a group that some item has.
std::set<std::string> craftable(const World& world) {
  const ItemTypes& types = world.engine().types;
  const auto exists = [&types](const std::string& ingredient) {
    if (!ingredient.starts_with("group:")) return types.find(ingredient) != nullptr;
    // "group:" has six characters, so "group:wood" looks for an item whose wood rating isn't 0.
    const std::string group = ingredient.substr(6);
    const auto items = types.all();
    return std::any_of(items.begin(), items.end(), [&](const ItemDef* item) { return item->group(group); });
  };
  std::set<std::string> outputs;
  for (const Recipe& recipe : world.engine().recipes.all()) {
    // A recipe of another kind falls through both branches and adds no output.
    if (const auto* shapeless = std::get_if<ShapelessRecipe>(&recipe)) {
      if (std::all_of(shapeless->inputs.begin(), shapeless->inputs.end(), exists))
        outputs.insert(shapeless->output);
    } else if (const auto* shaped = std::get_if<ShapedRecipe>(&recipe)) {
      bool is_real = true;
      for (const auto& row : shaped->rows) {
        for (const std::string& cell : row) is_real = is_real && (cell.empty() || exists(cell));
      }
      if (is_real) outputs.insert(shaped->output);
    }
  }
  return outputs;
}

void drink(TestPlayer player, std::string_view potion) {
  player.hold(cat("elixo:", potion));
  player.click();
}

TEST(Potions, ChangeOneFactorUntilTheyEndOrAreReplaced) {
  World world;
  auto ann = world.join("ann");
  world.wait(1);

  drink(ann, "speedminus");
  drink(ann, "jumpplus");
  // Replaces speedminus: the factor becomes 2 and not a product of both, and the jump from the
  // other potion stays.
  drink(ann, "speedplus");
  EXPECT_EQ(ann.movement_factors(), (MovementFactors{2, 2, 1}));
  EXPECT_EQ(ann.wielded_item().name(), "vessels:glass_bottle");
  EXPECT_FALSE(ann.hud("effect_elixospeedminus"));

  drink(ann, "jumpreset");
  world.wait(10.5);
  EXPECT_EQ(ann.movement_factors(), (MovementFactors{2, 1, 1}));
  // Of 30 seconds 19.5 are left, and the text rounds up.
  EXPECT_EQ(ann.hud("effect_elixospeedplus").value().text, "High speed (20 s)");
  world.wait(20);
  EXPECT_EQ(ann.movement_factors(), MovementFactors{});
}

TEST(Potions, EachIsBrewedFromRealItemsAndSoIsEveryArmorPieceButChain) {
  World world;
  const std::set<std::string> outputs = craftable(world);

  for (const ItemDef* item : world.engine().types.all()) {
    const bool is_potion = item->name.starts_with("elixo:");
    const bool is_armor = item->name.starts_with("armorix:");
    if (!is_potion && !is_armor) continue;
    // The comparison works both ways: a chain piece that could be crafted fails as well.
    EXPECT_EQ(outputs.contains(item->name), is_potion || !item->name.ends_with("_chain")) << item->name;
  }
}

TEST(Potions, TheBottleTakesTheHandOrAGapOrLandsAtTheFeet) {
  World world;
  auto ann = world.join("ann");
  ann.hold("elixo:speedplus 3");
  ann.click();
  EXPECT_EQ(ann.count("vessels:glass_bottle"), 1);

  // Only the slot in hand is left. With one potion still in it the bottle falls to the ground;
  // after the last potion the bottle takes the slot.
  ann.inventory().set_size("main", 1);
  ann.click();
  EXPECT_EQ(world.dropped("vessels:glass_bottle"), 1);
  ann.click();
  EXPECT_EQ(ann.wielded_item().to_string(), "vessels:glass_bottle");
}

TEST(Potions, AMoleGetsEachDropOnceAndNothingFromWhatItMayNotDig) {
  World world;
  auto ann = world.join("ann");
  world.fill({{1, 1, 0}, {1, 2, 0}}, "default:stone");
  world.engine().protection.is_protected = [](NodePos pos, std::string_view name) {
    return pos.y == 2 && name == "ann";
  };
  ann.look(-90, 0);

  drink(ann, "mole");
  world.wait(3);

  EXPECT_EQ(world.node_name({1, 1, 0}), "air");
  EXPECT_EQ(world.node_name({1, 2, 0}), "default:stone");
  EXPECT_EQ(ann.count("default:cobble"), 1);
  EXPECT_EQ(world.dropped("default:cobble"), 0);
}

TEST(Potions, AMoleDigsTwiceASecond) {
  World world;
  auto ann = world.join("ann");
  ann.look(-90, 0);
  world.module<Elixo>().moles.enable_mole_mode("ann");

  int passes = 0;
  for (int step = 0; step < 200; ++step) {
    // Stone is put back before every step, so each dig finds some and leaves air. 200 steps of
    // 0.05 seconds are 10 seconds, hence 20 digs.
    world.set({1, 1, 0}, "default:stone");
    world.step();
    passes += world.node_name({1, 1, 0}) == "air";
  }

  EXPECT_EQ(passes, 20);
}

TEST(Potions, AMoleDigsTowardsTheNearestLevelDirectionAndOnlyWhatIsSolid) {
  const struct {
    double yaw;
    NodePos direction;
  } cases[] = {
      {0, {0, 0, 1}},       {pi / 4 - 0.01, {0, 0, 1}},       {pi / 4, {-1, 0, 0}},
      {pi, {0, 0, -1}},     {3 * pi / 2, {1, 0, 0}},          {-pi / 4, {0, 0, 1}},
      {-pi / 2, {1, 0, 0}}, {-3 * pi / 4 - 0.01, {0, 0, -1}}, {5 * pi / 2, {-1, 0, 0}},
  };
  // A quarter turn includes its lower bound: pi / 4 is already -x, while -pi / 4 is still +z. 5 *
  // pi / 2 is a full turn past pi / 2 and gives -x too.
  for (const auto& row : cases) EXPECT_EQ(Moles::yaw_to_vector(row.yaw), row.direction) << row.yaw;

  World world;
  auto ann = world.join("ann");
  world.set({11, 5, -4}, "default:stone");
  world.set({11, 6, -4}, "default:water_source");
  ann.set_pos({10.4, 5.0, -3.6});
  ann.set_look_horizontal(3 * pi / 2);

  // The position rounds to cell (10, 5, -4) and the yaw points along +x, so the dig aims at x 11,
  // at the height of the feet and one above.
  world.module<Elixo>().moles.moledig("ann");

  EXPECT_EQ(world.node_name({11, 5, -4}), "air");
  EXPECT_EQ(world.node_name({11, 6, -4}), "default:water_source");
}

}  // namespace
}  // namespace loam
