/*
 * Drives the creative item browser the way a client does, by sending form fields and reading the
 * inventory form that comes back. Small helpers open the form, pull the button fields out of its
 * text and page through a tab until the first page returns. On these rest the checks of search,
 * tabs, paging, tooltips, and the giving and trashing of items. Since the form is compared as
 * text, changes to its layout can break tests that are not about layout.
 */
#include "tests/world.h"

namespace loam {
namespace {

// Returns a player whose inventory form is already open, because the fields sent later answer that
// form.
TestPlayer browsing(World& world) {
  auto ann = world.join("ann");
  EXPECT_TRUE(ann.client().open_inventory());
  return ann;
}

const WorldOptions creative{.settings = {{"creative_mode", "true"}}};

TEST(ItemBrowser, SearchesPagesAndSwitchesTabsFromTheFirstMoment) {
  World world(creative);
  auto ann = browsing(world);
  const std::string first_page = ann.inventory_form();

  // Going back from the first page wraps to another page, and one step forward has to restore the
  // very same text.
  ann.send_fields({{"creative_prev", ""}});
  EXPECT_NE(ann.inventory_form(), first_page);
  ann.send_fields({{"creative_next", ""}});
  EXPECT_EQ(ann.inventory_form(), first_page);

  // Case does not matter in a search, and all of the text counts: the sword shares the word
  // Diamond but is left out.
  ann.send_fields({{"Dsearch", "Diamond PICK"}, {"key_enter_field", "Dsearch"}});
  EXPECT_THAT(ann.inventory_form(), HasSubstr("Diamond Pickaxe"));
  EXPECT_THAT(ann.inventory_form(), Not(HasSubstr("Diamond Sword")));
  // The search text is written back into the form, where raw brackets would be read as a new
  // element.
  ann.send_fields({{"Dsearch", "]label[0,0;boo]"}, {"key_enter_field", "Dsearch"}});
  EXPECT_THAT(ann.inventory_form(), Not(HasSubstr("label[0,0;boo]")));

  ann.send_fields({{"Dsearch", "mossy"}, {"key_enter_field", "Dsearch"}});
  EXPECT_THAT(ann.inventory_form(), HasSubstr("default:mossycobble"));
  // The search on this tab leaves out the stair shapes made from the same block; they show up
  // under the stairs tab below.
  EXPECT_THAT(ann.inventory_form(), Not(HasSubstr("stairs:cube_default_mossycobble")));

  // Choosing a tab drops the search: the golden apple is listed although the last text searched
  // for was mossy.
  ann.send_fields({{"food", ""}});
  EXPECT_THAT(ann.inventory_form(), HasSubstr("default:apple_gold"));
  EXPECT_THAT(ann.inventory_form(), Not(HasSubstr("Diamond Pickaxe")));
  ann.send_fields({{"stairs", ""}});
  EXPECT_THAT(ann.inventory_form(), HasSubstr("stairs:cube_default_mossycobble"));
  EXPECT_THAT(world.seen.warnings, IsEmpty());
}

TEST(ItemBrowser, OnlyTheHomeButtonsAndTheItemsHaveTooltips) {
  World world({.multiplayer = true, .settings = creative.settings});
  auto ann = browsing(world);
  const std::string form = ann.inventory_form();
  // Stops here if the browser is not what is shown, since the loop below would then examine the
  // wrong form.
  ASSERT_THAT(form, HasSubstr("creative_search"));

  std::set<std::string> explained;
  // Each search starts one character past the last hit, so the loop moves on and ends when find
  // gives npos.
  for (std::size_t at = form.find("tooltip["); at != std::string::npos; at = form.find("tooltip[", at + 1)) {
    // The 8 is the length of the opening word with its bracket. For "tooltip[sethome_go;" at
    // position 0 the semicolon is at 18, so 18 - 0 - 8 = 10 characters are taken: sethome_go.
    const std::string field = form.substr(at + 8, form.find(';', at) - at - 8);
    // Item names contain a colon and are folded into one entry, so the result does not depend on
    // which items the page shows. The set also sorts, which fixes the order expected below.
    explained.insert(contains(field, ":") ? "an item" : field);
  }
  EXPECT_THAT(explained, ElementsAre("an item", "sethome_go", "sethome_set"));
}

/// The fields of a form's image buttons, in the order of the layout.
std::vector<std::string> image_button_fields(const std::string& form) {
  std::vector<std::string> fields;
  for (std::size_t at = form.find("image_button["); at != std::string::npos;
       at = form.find("image_button[", at + 1)) {
    const std::string element = form.substr(at, form.find(']', at) - at);
    // The field is the third part between semicolons. With at, an element that has fewer parts
    // throws instead of reading past the end.
    fields.emplace_back(split(element, ';').at(2));
  }
  return fields;
}

TEST(ItemBrowser, TheTabButtonsRunAlongTheTopRowAndThenDownTheSide) {
  World world(creative);
  auto ann = browsing(world);
  std::vector<std::string> tabs = image_button_fields(ann.inventory_form());
  // What remains after items, paging controls and home buttons are dropped are the tabs, still in
  // layout order because erase_if keeps the order.
  std::erase_if(tabs, [](const std::string& field) {
    return contains(field, ":") || field.starts_with("creative_") || field.starts_with("sethome_");
  });
  EXPECT_THAT(tabs, ElementsAre("build", "stairs", "bluestone", "rail", "misc", "food", "tools", "matr",
                                "brew", "default", "inv"));
}

/// The items that a tab lists, over all its pages.
std::set<std::string> listed(TestPlayer& ann, std::string_view tab) {
  ann.send_fields({{std::string(tab), ""}});
  std::set<std::string> names;
  const std::string first_page = ann.inventory_form();
  // Relies on paging that wraps: the walk ends when the form equals the first page again. A tab
  // with a single page is read once, as its next page is itself. If paging stopped at the last
  // page instead, this would loop forever.
  do {
    for (const std::string& field : image_button_fields(ann.inventory_form())) {
      if (contains(field, ":")) names.insert(field);
    }
    ann.send_fields({{"creative_next", ""}});
  } while (ann.inventory_form() != first_page);
  return names;
}

TEST(ItemBrowser, EachTabListsItsOwnKind) {
  constexpr std::string_view categories[] = {"build", "stairs", "bluestone", "rail", "misc",
                                             "food",  "tools",  "matr",      "brew"};
  // The set names all tabs that list the item, and the check below also demands that it is absent
  // from the others. An arrow, for example, must be in tools and matr and in none of the other
  // seven.
  const struct {
    std::string_view item;
    std::set<std::string_view> tabs;
  } cases[] = {
      {"default:glass", {"build"}},
      {"default:cactus", {"build"}},
      {"default:slimeblock", {"build"}},
      {"stairs:stair_default_cobble", {"stairs"}},
      {"doors:door_wood", {"bluestone"}},
      // It answers to circuits, so it is no plain block.
      {"tnt:tnt", {"bluestone"}},
      {"lumicors:wire_00000000_off", {"bluestone"}},
      {"carts:rail", {"rail"}},
      {"default:apple", {"food"}},
      {"default:pick_diamond", {"tools"}},
      {"throwing:arrow", {"tools", "matr"}},
      {"default:steel_ingot", {"matr"}},
      {"elixo:mole", {"brew"}},
      {"vessels:glass_bottle", {"brew"}},
      {"bucket:bucket_empty", {"misc"}},
      {"default:torch", {"misc"}},
  };
  World world(creative);
  auto ann = browsing(world);
  ByName<std::set<std::string>> listings;
  // Walking a tab sends a request for each page, so each is walked once and the rows then look up
  // the result.
  for (const std::string_view tab : categories) listings[std::string(tab)] = listed(ann, tab);

  for (const auto& row : cases) {
    for (const std::string_view tab : categories) {
      EXPECT_EQ(listings.at(std::string(tab)).contains(std::string(row.item)), row.tabs.contains(tab))
          << row.item << " on " << tab;
    }
  }
}

// With 45 items to a page, the 100 widgets need three pages, 45 + 45 + 10, while the 90 gadgets
// fill exactly two. The second case catches an empty third page. Numbers from 100 up have three
// digits each, so they sort alike as text and as numbers.
TEST(ItemBrowser, PagingWrapsAroundBothWays) {
  World world({.settings = creative.settings, .load = [](Game& game) {
                 for (int index = 100; index < 200; ++index) {
                   game.builtin.register_craftitem(cat("test:widget_", index), {.description = "Widget"});
                   if (index < 190)
                     game.builtin.register_craftitem(cat("test:gadget_", index), {.description = "Gadget"});
                 }
               }});
  auto ann = browsing(world);
  const auto search = [&ann](std::string_view text) {
    ann.send_fields({{"Dsearch", std::string(text)}, {"key_enter_field", "Dsearch"}});
  };
  const auto page_shown = [&ann] {
    const std::string form = ann.inventory_form();
    // The page number stands at the very end of the form, so the text from the last letter p
    // onwards is just that mark, such as p3.
    return form.substr(form.rfind('p'));
  };

  search("widget");
  // A client sends the search box along with any button. The unchanged text must not count as a
  // new search, which would go back to page one.
  ann.send_fields({{"Dsearch", "widget"}, {"creative_prev", ""}});
  EXPECT_EQ(page_shown(), "p3");
  // The last page begins after 90 widgets, at 100 + 90 = 190.
  EXPECT_THAT(ann.inventory_form(), HasSubstr("test:widget_190"));
  EXPECT_THAT(ann.inventory_form(), Not(HasSubstr("test:widget_189")));
  ann.send_fields({{"Dsearch", "widget"}, {"creative_next", ""}});
  EXPECT_EQ(page_shown(), "p1");

  search("gadget");
  ann.send_fields({{"Dsearch", "gadget"}, {"creative_prev", ""}});
  EXPECT_EQ(page_shown(), "p2");
  // The second page begins at 100 + 45 = 145.
  EXPECT_THAT(ann.inventory_form(), HasSubstr("test:gadget_145"));
  EXPECT_THAT(ann.inventory_form(), Not(HasSubstr("test:gadget_144")));

  search("no such thing");
  ann.send_fields({{"Dsearch", "no such thing"}, {"creative_prev", ""}});
  // An empty result still counts as one page, so stepping back stays on p1 rather than reaching a
  // page zero.
  EXPECT_EQ(page_shown(), "p1");
  EXPECT_THAT(ann.inventory_form(), Not(HasSubstr("test:")));
}

TEST(ItemBrowser, GivesOntoAMatchingStackOrIntoTheFirstGapAndTheTrashDestroys) {
  World world(creative);
  auto ann = browsing(world);
  ann.inventory().set_stack("main", 4, world.stack("default:dirt 63"));

  // The first dirt fills slot 4 from 63 to 64, and the second finds that stack full and takes slot
  // 0, the first gap. The half chest and the unknown name give nothing, which is why slot 1 stays
  // empty.
  for (const char* item : {"default:dirt", "default:dirt", "default:chest_left", "no:such"}) {
    ann.client().send_fields({{item, ""}});
  }
  EXPECT_EQ(ann.inventory().stack("main", 4).count(), 64);
  EXPECT_EQ(ann.inventory().stack("main", 0).to_string(), "default:dirt");
  EXPECT_TRUE(ann.inventory().stack("main", 1).empty());

  for (const int slot : {0, 4})
    ann.move(own_slot("main", slot), {SlotAddress::Shared{"creative_trash"}, "main", 0});
  EXPECT_TRUE(ann.inventory().is_empty("main"));
  // The trash keeps nothing, so its slot is free again after each of the two moves.
  EXPECT_TRUE(world.engine().shared_inventories.find("creative_trash")->is_empty("main"));
}

}  // namespace
}  // namespace loam
