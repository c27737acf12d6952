#include "tests/world.h"

namespace loam {
namespace {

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

  ann.send_fields({{"creative_prev", ""}});
  EXPECT_NE(ann.inventory_form(), first_page);
  ann.send_fields({{"creative_next", ""}});
  EXPECT_EQ(ann.inventory_form(), first_page);

  ann.send_fields({{"Dsearch", "Diamond PICK"}, {"key_enter_field", "Dsearch"}});
  EXPECT_THAT(ann.inventory_form(), HasSubstr("Diamond Pickaxe"));
  EXPECT_THAT(ann.inventory_form(), Not(HasSubstr("Diamond Sword")));
  ann.send_fields({{"Dsearch", "]label[0,0;boo]"}, {"key_enter_field", "Dsearch"}});
  EXPECT_THAT(ann.inventory_form(), Not(HasSubstr("label[0,0;boo]")));

  ann.send_fields({{"Dsearch", "mossy"}, {"key_enter_field", "Dsearch"}});
  EXPECT_THAT(ann.inventory_form(), HasSubstr("default:mossycobble"));
  EXPECT_THAT(ann.inventory_form(), Not(HasSubstr("stairs:cube_default_mossycobble")));

  ann.send_fields({{"food", ""}});
  EXPECT_THAT(ann.inventory_form(), HasSubstr("default:apple_gold"));
  EXPECT_THAT(ann.inventory_form(), Not(HasSubstr("Diamond Pickaxe")));
  ann.send_fields({{"stairs", ""}});
  EXPECT_THAT(ann.inventory_form(), HasSubstr("stairs:cube_default_mossycobble"));
  EXPECT_THAT(world.seen.warnings, IsEmpty());
}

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
    return form.substr(form.rfind('p'));
  };

  search("widget");
  ann.send_fields({{"Dsearch", "widget"}, {"creative_prev", ""}});
  EXPECT_EQ(page_shown(), "p3");
  EXPECT_THAT(ann.inventory_form(), HasSubstr("test:widget_190"));
  EXPECT_THAT(ann.inventory_form(), Not(HasSubstr("test:widget_189")));
  ann.send_fields({{"Dsearch", "widget"}, {"creative_next", ""}});
  EXPECT_EQ(page_shown(), "p1");

  search("gadget");
  ann.send_fields({{"Dsearch", "gadget"}, {"creative_prev", ""}});
  EXPECT_EQ(page_shown(), "p2");
  EXPECT_THAT(ann.inventory_form(), HasSubstr("test:gadget_145"));
  EXPECT_THAT(ann.inventory_form(), Not(HasSubstr("test:gadget_144")));

  search("no such thing");
  ann.send_fields({{"Dsearch", "no such thing"}, {"creative_prev", ""}});
  EXPECT_EQ(page_shown(), "p1");
  EXPECT_THAT(ann.inventory_form(), Not(HasSubstr("test:")));
}

TEST(ItemBrowser, GivesOntoAMatchingStackOrIntoTheFirstGapAndTheTrashDestroys) {
  World world(creative);
  auto ann = browsing(world);
  ann.inventory().set_stack("main", 4, world.stack("default:dirt 63"));

  for (const char* item : {"default:dirt", "default:dirt", "default:chest_left", "no:such"}) {
    ann.client().send_fields({{item, ""}});
  }
  EXPECT_EQ(ann.inventory().stack("main", 4).count(), 64);
  EXPECT_EQ(ann.inventory().stack("main", 0).to_string(), "default:dirt");
  EXPECT_TRUE(ann.inventory().stack("main", 1).empty());

  for (const int slot : {0, 4})
    ann.move(own_slot("main", slot), {SlotAddress::Shared{"creative_trash"}, "main", 0});
  EXPECT_TRUE(ann.inventory().is_empty("main"));
  EXPECT_TRUE(world.engine().shared_inventories.find("creative_trash")->is_empty("main"));
}

}  // namespace
}  // namespace loam
