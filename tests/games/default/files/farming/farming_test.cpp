/*
 * Tests soil and wheat on one ground cell and the cell above it, which holds the cover or the
 * crop. Hoes and seeds are used through a player, while soil changes and growth are started by
 * calling the code directly or by shortening a timer, so that no test has to sit through the full
 * growing time. Tables of cases pair a starting column with the ground expected afterwards.
 */
#include "games/default/files/farming/farming.h"

#include "tests/world.h"

namespace loam {
namespace {

constexpr NodePos field{2, 0, 0}, crop = field.above();

void run_soil_action(World& world, NodePos pos) {
  // Runs the action once, found by its label, without waiting for its turn. If the label changed,
  // nothing would run and the rows that expect a change would fail.
  for (const PeriodicAction& action : world.map().periodic_actions()) {
    if (action.label == "Farming soil") action.action(pos, world.node(pos));
  }
}

TEST(Hoe, TillsOnlyFreeNaturalGroundAndWears) {
  World world;
  auto ann = world.join("ann");
  const struct {
    const char *ground, *above, *result;
  } cases[] = {
      {"default:dirt_with_grass", "air", "farming:soil"},
      {"default:dirt_with_dry_grass", "air", "farming:soil"},
      {"default:dirt", "default:grass", "default:dirt"},
      {"default:dirt_with_snow", "air", "default:dirt_with_snow"},
      {"farming:soil_wet", "air", "farming:soil_wet"},
  };
  for (const auto& [ground, above, result] : cases) {
    world.set(field, ground);
    world.set(crop, above);
    // Each row gets a fresh hoe, so the wear measured below is that of a single click.
    ann.hold("farming:hoe_wood");
    ann.click(field);
    EXPECT_EQ(world.node_name(field), result);
    // Both names are char pointers; the string_view makes this a comparison of text and not of
    // addresses. Ground left as it was must cost no wear.
    EXPECT_EQ(ann.wielded_item().wear(), std::string_view(ground) == result ? 0 : 2259) << ground;
  }
}

TEST(Farming, ProtectedLandIsNeitherTilledNorSown) {
  World world;
  auto ann = world.join("ann");
  // Protects the cell above the ground but not the ground itself, so tilling has to respect the
  // cell over the one that is clicked.
  world.engine().protection.is_protected = [](NodePos pos, std::string_view) { return pos == crop; };
  world.set(field, "default:dirt");
  ann.hold("farming:hoe_steel");
  ann.click(field);
  EXPECT_EQ(world.node_name(field), "default:dirt");

  world.set(field, "farming:soil");
  ann.place("farming:seed_wheat", crop);
  EXPECT_EQ(world.node_name(crop), "air");
  EXPECT_EQ(ann.count("farming:seed_wheat"), 1);
}

TEST(Farmland, FollowsItsWaterAndItsCover) {
  World world;
  world.join("ann");
  // Water three cells away wets the soil and four is too far. Without water, bare dry soil turns
  // to dirt, a plant keeps it as soil, and wet soil under a plant dries by one stage. A torch on
  // top does no harm, but stone undoes the farmland even with water in reach.
  const struct {
    const char *soil, *above;
    int water_at;
    const char* result;
  } cases[] = {
      {"farming:soil", "air", 3, "farming:soil_wet"},
      {"farming:soil", "air", 4, "default:dirt"},
      {"farming:soil", "farming:seed_wheat", 4, "farming:soil"},
      {"farming:soil_wet", "farming:wheat_3", 4, "farming:soil"},
      {"farming:soil_wet", "default:torch", 3, "farming:soil_wet"},
      {"farming:soil_wet", "default:stone", 3, "default:dirt"},
  };
  for (const auto& [soil, above, water_at, result] : cases) {
    world.set(field, soil);
    world.set(crop, above);
    world.set(field + NodePos{water_at, 0, 0}, "default:water_source");
    run_soil_action(world, field);
    EXPECT_EQ(world.node_name(field), result) << soil << " under " << above;
    // Takes the water away again, or a row with water at four would still find the one left at
    // three.
    world.set(field + NodePos{water_at, 0, 0}, "default:stone");
  }

  // Wet soil in the corner column of a distant chunk has no water set near it and still must not
  // dry out, unlike the wet row without water in the table.
  const NodePos edge = chunk_around({1000, 0, 0}).min.above(8);
  world.set(edge, "farming:soil_wet");
  run_soil_action(world, edge);
  EXPECT_EQ(world.node_name(edge), "farming:soil_wet");
}

TEST(Wheat, GoesFromSeedToBread) {
  World world;
  auto ann = world.join("ann");
  world.set(field, "default:dirt");
  // Seed needs soil under it, so this first try on plain dirt places nothing.
  ann.place("farming:seed_wheat", crop);
  EXPECT_EQ(world.node_name(crop), "air");
  world.set(field, "farming:soil_wet");
  ann.place("farming:seed_wheat", crop);
  EXPECT_EQ(ann.count("farming:seed_wheat"), 0);

  for (int stage = 1; stage <= 8; ++stage) {
    // The timer of a stage runs for at least 166 seconds. It is checked and then replaced by one
    // of 0.05, so that two steps bring the next stage. Stage 8 is the last and leaves no timer.
    ASSERT_GE(world.map().timer(crop).value().timeout, 166);
    world.map().start_timer(crop, 0.05, 5000);
    world.step(2);
    ASSERT_EQ(world.node_name(crop), cat("farming:wheat_", stage));
  }
  EXPECT_FALSE(world.map().timer(crop));

  ann.dig(crop);
  for (const char* item : {"farming:wheat", "farming:seed_wheat"}) {
    // The harvest may be in the inventory or on the ground, so both are added up.
    EXPECT_THAT(ann.count(item) + world.dropped(item), testing::AnyOf(1, 2)) << item;
  }
  const ItemStack flour = ann.craft({{"farming:wheat", "farming:wheat", "farming:wheat"}});
  EXPECT_EQ(world.engine().recipes.cook(flour).value().output.name(), "farming:bread");
}

TEST(Wheat, GerminatesAnywhereButGrowsOnlyWetAndBright) {
  World world;
  // A call changes the ground and the hour but keeps the plant left by the call before, so the
  // order of the checks matters. The seed fails on stone and sprouts on dry soil at midnight;
  // stage 1 then waits until wet soil and noon come together.
  const auto grow = [&](const char* soil, double time_of_day) {
    world.set(field, soil);
    world.engine().clock.set_time_of_day(time_of_day);
    world.module<Farming>().grow_plant(crop);
    return world.node_name(crop);
  };
  world.set(crop, "farming:seed_wheat", 1);
  EXPECT_EQ(grow("default:stone", 0.5), "farming:seed_wheat");
  EXPECT_FALSE(world.map().timer(crop));
  EXPECT_EQ(grow("farming:soil", 0), "farming:wheat_1");
  EXPECT_EQ(grow("farming:soil", 0.5), "farming:wheat_1");
  EXPECT_EQ(grow("farming:soil_wet", 0), "farming:wheat_1");
  // Growth put off for lack of light is tried again within 80 seconds, sooner than the 166 or more
  // of a normal stage.
  EXPECT_LE(world.map().timer(crop).value().timeout, 80);
  EXPECT_EQ(grow("farming:soil_wet", 0.5), "farming:wheat_2");
}

}  // namespace
}  // namespace loam
