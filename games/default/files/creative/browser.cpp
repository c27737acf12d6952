/*
 * Shows the registered items as creative pages and hands out the one a player clicks.
 * `register_tab` sorts the items into a fixed listing for each tab; drawing a page runs
 * `rebuild_list`, which filters that listing into the player's `View`. `receive_fields` then
 * changes the view's filter or start, or switches tabs, and has the page drawn again. Views are
 * keyed by player name, and a player has none until a page has been drawn.
 */
#include "games/default/files/creative/browser.h"

#include <cassert>

#include "games/default/files/creative/creative.h"

namespace loam {
namespace {

/// When several come in one answer, the first of these wins.
constexpr std::string_view tab_fields[] = {"build", "stairs", "bluestone", "rail", "misc", "default",
                                           "food",  "tools",  "matr",      "inv",  "brew"};

bool is_hidden(const ItemDef& item) { return item.group("not_in_creative_inventory") == 1; }

std::string page_name(const CreativeTab& tab) { return cat("creative:", tab.name); }

const CreativeTab* chosen_tab(const Fields& fields) {
  for (const std::string_view field : tab_fields) {
    for (const CreativeTab& tab : creative_tabs()) {
      if (tab.field == field && fields.has(field)) return &tab;
    }
  }
  return nullptr;
}

}  // namespace

ItemBrowser::ItemBrowser(Builtin& builtin, const Creative& creative, Paginor& paginor)
    : Services(builtin), creative_(creative), paginor_(paginor) {
  // The tab of the player's own inventory lists nothing, so it can be there at once. The others wait until
  // every module has registered its items.
  register_tab(creative_tabs().front());
  builtin.register_on_start([this] {
    // Skips the front tab, which is registered already; a second run would append its items again.
    for (const CreativeTab& tab : creative_tabs().subspan(1)) register_tab(tab);
  });
  // The capture copies the earlier function before the assignment replaces it, so the fallback
  // reaches that one and not itself.
  paginor.get_homepage_name = [this, previous = paginor.get_homepage_name](Player player) {
    return creative_.is_enabled_for(player.name()) ? "creative:all" : previous(player);
  };
  create_trash();
}

void ItemBrowser::create_trash() {
  // Whatever is put in the slot is destroyed at once; the slot is empty again for the next item.
  const InventoryRules rules{.on_put = [](const Transfer& put) { put.inventory.clear("main"); }};
  engine.shared_inventories.create(trash_inventory, rules).set_size("main", 1);
}

void ItemBrowser::register_tab(const CreativeTab& tab) {
  std::vector<Listing>& listings = listings_[std::string(tab.name)];
  for (const ItemDef* item : types.all()) {
    if (item->description.empty() || is_hidden(*item) || !tab.accepts(*item, creative_)) continue;
    // The description is lowered once here, so that a search need not do it for each item on every
    // redraw.
    listings.push_back({item, to_lower(item->description)});
  }
  std::sort(listings.begin(), listings.end(),
            [](const auto& a, const auto& b) { return a.item->name < b.item->name; });

  // The callbacks hold `tab` by reference for as long as the page exists, so `creative_tabs()` has
  // to return storage that lasts.
  paginor_.register_page(
      page_name(tab),
      {
          .title = std::string(tab.title),
          .get =
              [this, &tab](Player player, PageContext& context) {
                const std::string content = page_content(player, tab, rebuild_list(player, tab));
                return paginor_.make_formspec(player, context, content, false, {11, 7.7});
              },
          .is_in_nav = [this](Player player,
                              PageContext&) { return creative_.is_enabled_for(player.name()); },
          .on_enter =
              [this](Player player, PageContext&) {
                // A newly entered tab opens on its first page. On the very first visit there is no
                // view yet, and nothing to reset.
                if (View* view = find_in(views_, player.name())) view->start_i = 0;
              },
          .on_player_receive_fields = [this](Player player, PageContext&,
                                             const Fields& fields) { receive_fields(player, fields); },
      });
}

const ItemBrowser::View& ItemBrowser::rebuild_list(Player player, const CreativeTab& tab) {
  View& view = views_[player.name()];
  // Only the tab "all" can be searched; drawing any other tab forgets the filter.
  if (tab.name != "all") view.filter.clear();
  view.list.clear();
  const std::vector<Listing>* listings = find_in(listings_, tab.name);
  assert(listings && "a tab is listed when it is registered");
  for (const auto& [item, description] : *listings) {
    // A cleared filter is contained in every name, so the whole listing passes.
    if (contains(item->name, view.filter) || contains(description, view.filter)) view.list.push_back(item);
  }
  return view;
}

void ItemBrowser::receive_fields(Player player, const Fields& fields) {
  View* view = find_in(views_, player.name());
  if (!view) return;

  // Only the item buttons have a colon in their names.
  for (const auto& [field, text] : fields) {
    // Fields come from the client, so the right to creative items is checked again here and not
    // only when the page is shown.
    if (contains(field, ":") && creative_.is_enabled_for(player.name())) return give(player, field);
  }

  // Set before the tab switch, so that text typed in the search box still applies when the switch
  // leads to "all".
  view->filter = to_lower(fields.get("Dsearch"));
  if (const CreativeTab* tab = chosen_tab(fields)) return paginor_.set_page(player, page_name(*tab));

  if (fields.has("Dsearch") &&
      (fields.has("creative_search") || fields.get("key_enter_field") == "Dsearch")) {
    // The old start could lie beyond the end of a shorter result.
    view->start_i = 0;
  } else if (fields.has("quit")) {
    return;
  } else if (fields.has("creative_prev")) {
    view->turn_back();
  } else if (fields.has("creative_next")) {
    view->turn_on();
  }
  paginor_.set_player_inventory_formspec(player);
}

void ItemBrowser::View::turn_back() {
  start_i -= items_per_page;
  // Wraps to the start of the last page. If a page held 20, then 45 items would give 44 / 20 * 20
  // = 40, and 40 items would give 20 and not a blank page at 40. An empty list gives 0.
  if (start_i < 0) start_i = std::max(0, size() - 1) / items_per_page * items_per_page;
}

void ItemBrowser::View::turn_on() {
  start_i += items_per_page;
  if (start_i >= size()) start_i = 0;
}

void ItemBrowser::give(Player player, std::string_view name) const {
  const ItemDef* item = types.find(name);
  const Inventory inventory = player.inventory();
  // The scan below reads the first `columns` slots, so a smaller inventory is turned away.
  if (!item || is_hidden(*item) || inventory.size("main") < columns) return;

  std::optional<int> first_empty;
  for (int slot = 0; slot < columns; ++slot) {
    const ItemStack stack = inventory.stack("main", slot);
    if (stack.empty()) {
      // Only noted for now, as a later slot may hold a stack of the same item with room, and that
      // is preferred.
      if (!first_empty) first_empty = slot;
    } else if (stack.name() == item->name && stack.free_space() > 0) {
      return inventory.set_stack("main", slot, stack.with_count(stack.count() + 1));
    }
  }
  // With no such stack and no empty slot the player gets nothing.
  if (first_empty) inventory.set_stack("main", *first_empty, types.stack(item->name, 1));
}

}  // namespace loam
