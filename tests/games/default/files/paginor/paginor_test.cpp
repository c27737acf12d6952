/*
 * Drives the inventory form through its pages: registers them, switches by call or by tab and
 * reads the form that the player then has. A page's get builds the text, and contexts keeps the
 * current page of a player by name. A missing page leads to a page named 404 if there is one,
 * otherwise to the homepage, and to an empty form when that is missing too.
 */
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
  // The switch leaves the old page, hence "out ", even though its target doesn't exist.
  paginor.set_page(ann, "test:missing");

  EXPECT_EQ(trail, "in out ");
  EXPECT_EQ(paginor.contexts.at("ann").page, "paginor:inventory");
  EXPECT_THAT(world.seen.warnings,
              ElementsAre("[paginor] Couldn't find \"test:missing\" so switching to homepage"));
}

TEST(Paginor, OnlyTheInventoryFormReachesThePageAndAnOverrideTakesEffect) {
  World world;
  auto ann = world.join("ann");
  auto& paginor = world.module<Paginor>();
  int answers = 0;
  paginor.register_page(
      "test:page", {.get = [](Player, PageContext&) { return "label[0,0;old]"; },
                    .on_player_receive_fields = [&](Player, PageContext&, const Fields&) { ++answers; }});
  paginor.set_page(ann, "test:page");

  // The form open now is test:other, so its fields must not reach the page.
  world.engine().show_form(ann, "test:other", "button[0,0;1,1;poke;Poke]");
  ann.send_fields({{"poke", ""}});
  EXPECT_EQ(answers, 0);

  paginor.override_page("test:page", [](InventoryPage& page) {
    page.get = [](Player, PageContext&) { return "label[0,0;new]"; };
  });
  ASSERT_TRUE(ann.client().open_inventory());
  ann.send_fields({{"poke", ""}});
  EXPECT_EQ(answers, 1);
  // Builds the form anew, now with the get that the override put in.
  paginor.set_player_inventory_formspec(ann);
  EXPECT_EQ(ann.inventory_form(), "label[0,0;new]");
}

TEST(Paginor, TabsReachOnlyListedPagesAndAMissingPageFallsBackOnAPageNamed404) {
  World world;
  auto ann = world.join("ann");
  auto& paginor = world.module<Paginor>();
  const auto page_saying = [](std::string text) {
    return InventoryPage{.get = [text](Player, PageContext&) { return cat("label[0,0;", text, "]"); }};
  };
  paginor.register_page("test:hidden", {.get = page_saying("hidden").get,
                                        .is_in_nav = [](Player, PageContext&) { return false; }});
  paginor.register_page("test:listed", page_saying("listed"));
  // The navigation is listed again whenever the form is built.
  paginor.set_player_inventory_formspec(ann);
  ASSERT_TRUE(ann.client().open_inventory());

  // Tab 1 is the homepage and tab 2 is test:listed; the hidden page gets no number, or it would
  // hold 2. "3" and "0" are out of range and "two" is no number, so the page stays as it was.
  for (const auto& [tab, page] : {std::pair{"2", "test:listed"},
                                  {"3", "test:listed"},
                                  {"0", "test:listed"},
                                  {"two", "test:listed"},
                                  {"1", "paginor:inventory"}}) {
    ann.send_fields({{"paginor_nav_tabs", tab}});
    EXPECT_EQ(paginor.contexts.at("ann").page, page) << tab;
  }

  paginor.get_homepage_name = [](Player) { return "test:nowhere"; };
  // The homepage is now the very page that is missing, so falling back on it would lead nowhere:
  // the form becomes empty, with one warning.
  paginor.contexts.at("ann").page = "test:nowhere";
  paginor.set_player_inventory_formspec(ann);
  EXPECT_EQ(ann.inventory_form(), "");
  EXPECT_THAT(world.seen.warnings,
              ElementsAre("[paginor] Couldn't find \"test:nowhere\", which is also the old page"));

  paginor.register_page("404", page_saying("lost"));
  paginor.set_page(ann, "test:missing");
  EXPECT_EQ(ann.inventory_form(), "label[0,0;lost]");
  EXPECT_THAT(world.seen.warnings, SizeIs(1));
}

}  // namespace
}  // namespace loam
