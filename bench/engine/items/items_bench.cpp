/*
 * Times the registering of item types and aliases, the parsing of an item string, and the matching
 * of a crafting grid against a world's recipes. Names, worlds and grids are built before the loops
 * and stay off the clock.
 */
#include "bench/target.h"
#include "tests/world.h"

namespace loam {
namespace {

void load_2000_types_and_10000_aliases(benchmark::State& state) {
  std::vector<std::string> names;
  for (int i = 0; i < 12'000; ++i) names.push_back(cat("module:some_item_", i));
  for (auto _ : state) {
    // A new registry for each pass, as the same names are added again; its destruction is timed
    // too.
    ItemTypes types;
    for (int i = 0; i < 2000; ++i) types.add({.name = names[i], .kind = ItemKind::node});
    // Five aliases go to each type: names 2000, 4000, 6000, 8000 and 10000 all stand for name 0.
    for (int i = 2000; i < 12'000; ++i) types.add_alias(names[i], names[i % 2000]);
  }
}
BENCHMARK(load_2000_types_and_10000_aliases)->Unit(benchmark::kMillisecond);

void parse_item_string(benchmark::State& state) {
  const World world;
  for (auto _ : state) benchmark::DoNotOptimize(world.stack("default:torch 8"));
}
BENCHMARK(parse_item_string);

/// The grid's slots are parted by commas.
void look_up_recipe(benchmark::State& state, std::string_view slots) {
  const World world;
  std::vector<ItemStack> grid;
  for (std::string_view item : split(slots, ',')) grid.push_back(world.stack(item));
  // Pads the list with default stacks to nine slots; by_name fills just the first.
  grid.resize(9);
  for (auto _ : state) benchmark::DoNotOptimize(world.engine().recipes.craft(grid, 3));
}
BENCHMARK_CAPTURE(look_up_recipe, by_name, "default:tree");
BENCHMARK_CAPTURE(look_up_recipe, by_group,
                  "default:wood,default:wood,default:wood,,default:stick,,,default:stick");
BENCHMARK_CAPTURE(look_up_recipe, none, "default:dirt,default:stick");
TARGET(.what = "Finding a recipe by names", .figure = {"look_up_recipe/by_name"}, .at_most = 5_us);
TARGET(.what = "Finding a recipe by groups", .figure = {"look_up_recipe/by_group"}, .at_most = 5_us);
TARGET(.what = "Finding that no recipe fits", .figure = {"look_up_recipe/none"}, .at_most = 5_us);

}  // namespace
}  // namespace loam
