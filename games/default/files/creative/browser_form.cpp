/*
 * Lays out one page of the browser as a form string. The frame, tab buttons, hotbar and trash slot
 * appear on every tab, while the middle shows either the player's own inventory or a grid cut from
 * the view's list. Nothing here changes the view, so its filter, start index and list must be
 * settled before page_content() is called. The private helpers each append their elements to the
 * same form, and page_content() fixes their order.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "games/default/files/creative/browser.h"
#include "games/default/files/creative/creative.h"

namespace loam {
namespace {

constexpr double grid_top = 1.68;
constexpr double hotbar_top = 6.93;

// Gives only the corner and leaves the size to the defaults of `Rect`. Buttons and the active
// marker both use it, so they lie exactly over each other.
Rect button_of(const CreativeTab& tab) { return {tab.pos.x, tab.pos.y}; }

/// Along the top row, then down the side: the order of the places, not of the navigation.
const std::vector<const CreativeTab*>& tabs_by_place() {
  // Sorted once, on the first call, then kept. The pointers stay valid because creative_tabs()
  // spans a constant array that lives as long as the program.
  static const std::vector<const CreativeTab*> by_place = [] {
    std::vector<const CreativeTab*> tabs;
    for (const CreativeTab& tab : creative_tabs()) tabs.push_back(&tab);
    std::sort(tabs.begin(), tabs.end(), [](const CreativeTab* a, const CreativeTab* b) {
      // Comparing y before x puts the top row at -0.9 first, from left to right, then "all" at 0.1
      // and "inv" at 6.9, although those two lead the table.
      return std::pair{a->pos.y, a->pos.x} < std::pair{b->pos.y, b->pos.x};
    });
    return tabs;
  }();
  return by_place;
}

void add_tab_buttons(Form& form) {
  for (const CreativeTab* tab : tabs_by_place()) {
    const bool on_the_side = tab->is_on_the_side();
    form.image_button({
        .rect = button_of(*tab),
        .field = tab->field,
        .image = on_the_side ? "blank.png" : "creative_tab.png",
        .pressed_image = on_the_side ? "" : "creative_tab_pressed.png",
    });
    form.item_image(button_of(*tab), tab->icon);
  }
}

void mark_active(Form& form, const CreativeTab& tab) {
  form.image(button_of(tab),
             tab.is_on_the_side() ? "creative_tab_active.png^[transformR270" : "creative_tab_active.png");
  // The icon is added a second time because the active picture has just been laid over the one
  // from add_tab_buttons().
  form.item_image(button_of(tab), tab.icon);
}

void add_paging_buttons(Form& form) {
  form.image_button({.rect = {9.145, 1.65, 0.81, 0.6}, .field = "creative_prev", .image = "blank.png"})
      .image_button({.rect = {9.145, 6.08, 0.81, 0.6}, .field = "creative_next", .image = "blank.png"});
}

void add_slider(Form& form, int page, int page_count) {
  // The slider starts lower by an equal share of 4.0 for each page. Page 3 of 4 gives 2.14 + 4.0 *
  // 2 / 4 - 0.05 = 4.09, with a height of 4.52 / 4 = 1.13. The count must be at least 1, which
  // page_content() ensures.
  const double top = 2.14 + 4.0 * (page - 1) / page_count - (page > 1 ? 0.05 : 0);
  form.image({9.165, top, 0.7, 4.52 / page_count}, "creative_slider.png");
}

}  // namespace

std::string ItemBrowser::page_content(Player player, const CreativeTab& tab, const View& view) const {
  // Pages count from 1: a start index of 90 is page 90 / 45 + 1 = 3.
  const int page = view.start_i / items_per_page + 1;
  // Rounds up, so 45 items make one page and 46 make two. An empty list would give 0, and the
  // maximum turns that into one page.
  const int page_count = std::max(1, (view.size() + items_per_page - 1) / items_per_page);

  // A client redraws only a layout that differs: hence the label out of sight, and the page number at the
  // end.
  Form form;
  form.close_button({10.4, -0.1})
      .background({-0.2, -0.26, 11.41, 8.44}, "inventory_creative.png")
      .include(paginor_.gui_bg)
      .include(paginor_.listcolors)
      .label({-5, -5}, tab.name);
  add_tab_buttons(form);
  creative_.add_home_buttons(form, {10.25, 2.8});
  form.image({0, 0.95, 5, 0.75}, cat("fnt_", tab.name, ".png"));
  add_paging_buttons(form);
  form.list(SlotOwner::viewer(), "main", {0, hotbar_top, columns, 1});
  if (tab.name == "inv") {
    add_own_inventory(form, player);
  } else {
    add_items(form, view);
  }
  form.list(SlotOwner::shared(trash_inventory), "main", {9.03, hotbar_top});
  mark_active(form, tab);
  add_slider(form, page, page_count);
  if (tab.name == "all") add_search(form, view);
  return cat(form.layout(), 'p', page);
}

void ItemBrowser::add_items(Form& form, const View& view) {
  // The second condition ends a last page early: with 50 items and a start index of 45, only cells
  // 0 to 4 are filled.
  for (int cell = 0; cell < items_per_page && view.start_i + cell < view.size(); ++cell) {
    const ItemDef& item = *view.list[view.start_i + cell];
    // Cell 13 lands in row 1, column 4.
    const int row = cell / columns, column = cell % columns;
    const Rect rect{1.0 * column, grid_top + row};
    // The item's name doubles as the field name, so a click tells which item was meant and the
    // tooltip attaches to the right button.
    form.item_image(rect, item.name)
        .image_button(
            {.rect = rect, .field = item.name, .image = "blank.png", .pressed_image = "button_pressed.png"})
        .tooltip(item.name, item.description);
  }
}

void ItemBrowser::add_own_inventory(Form& form, Player player) const {
  // The list starts at slot 9 because slots 0 to 8 are the hotbar, which page_content() already
  // shows.
  form.image({-0.2, 1.6, 11.35, 2.33}, "creative_bg.png")
      .list(SlotOwner::viewer(), "main", {0, 3.68, columns, 3}, columns);
  // An unset function must not be called, so the armor part is left out until some module provides
  // the name.
  if (!creative_.armor_inventory_name) return;

  const SlotOwner armor = SlotOwner::shared(creative_.armor_inventory_name(player.name()));
  // One list of four slots in two columns: the first shows slots 0 and 1, the second starts at
  // slot 2.
  form.image({-0.3, 0.15, 3, 4.3}, "inventory_armor.png")
      .list(armor, "armor", {0, grid_top, 1, 2})
      .list(armor, "armor", {1, grid_top, 1, 2}, 2);
}

void ItemBrowser::add_search(Form& form, const View& view) const {
  form.keep_open_on_enter("Dsearch").field({5.3, 1.27, 4, 0.75}, "Dsearch", "", view.filter);
  if (engine.is_phone() || !engine.is_singleplayer()) {
    form.image_button(
        {.rect = {9.1, 0.93, 0.8, 0.8}, .field = "creative_search", .image = "creative_search.png"});
  }
}

}  // namespace loam
