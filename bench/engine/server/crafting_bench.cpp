#include "bench/target.h"
#include "engine/server/crafting.h"
#include "tests/world.h"

namespace loam {
namespace {

/// A full grid whose middle changes before every look, between two recipes that ask for groups.
void find_craft_preview(benchmark::State& state) {
  World world;
  const TestPlayer ann = world.join("ann");
  const Inventory inventory = ann.inventory();
  inventory.set_list("craft", std::vector(9, world.stack("default:hardened_clay")));
  const ItemStack dyes[] = {world.stack("dye:red"), world.stack("dye:black")};

  std::size_t turn = 0;
  for (auto _ : state) {
    inventory.set_stack("craft", 4, dyes[turn++ % 2]);
    update_craft_preview(world.engine(), ann);
  }
  if (inventory.is_empty("craftpreview")) state.SkipWithError("the grid makes nothing");
}
BENCHMARK(find_craft_preview)->Unit(benchmark::kMicrosecond);
TARGET(.what = "The craft preview of a full grid", .figure = {"find_craft_preview"}, .at_most = 5_us);

}  // namespace
}  // namespace loam
