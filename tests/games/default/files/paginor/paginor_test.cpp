#include "games/default/files/paginor/paginor.h"

#include "tests/world.h"

namespace loam {
namespace {

TEST(Paginor, SwitchesPagesAndFallsBackOnTheHomePage) {
  World world;
  auto ann = world.join("ann");
  auto& paginor = world.module<Paginor>();
  std::string trail;
  const InventoryPage page{
      .get = [](Player, PageContext&) { return "label[0,0;mine]"; },
      .on_enter = [&](Player, PageContext&) { trail += "in "; },
      .on_leave = [&](Player, PageContext&) { trail += "out "; },
  };
  paginor.register_page("test:page", page);
  EXPECT_THROW(paginor.register_page("test:page", page), Error);

  paginor.set_page(ann, "test:page");
  EXPECT_EQ(ann.inventory_form(), "label[0,0;mine]");
  paginor.set_page(ann, "test:missing");

  EXPECT_EQ(trail, "in out ");
  EXPECT_EQ(paginor.contexts.at("ann").page, "paginor:inventory");
  EXPECT_THAT(world.seen.warnings,
              ElementsAre("[paginor] Couldn't find \"test:missing\" so switching to homepage"));
}

}  // namespace
}  // namespace loam
