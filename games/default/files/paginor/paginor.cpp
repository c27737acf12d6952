/*
 * Builds each player's inventory form from registered pages and handles what the player sends
 * back. A context per player, made on first use and dropped on leaving, names the current page;
 * every build lists the navigation in it anew and then asks that page for its layout. Answers
 * either change the tab or go to the current page. `pages` serves lookups by name and
 * `pages_unordered` the order of the tabs, so a name in the second must also be in the first.
 */
#include "games/default/files/paginor/paginor.h"

namespace loam {
namespace {

constexpr const char* home_page = "paginor:inventory";

}  // namespace

Paginor::Paginor(Builtin& builtin) : Services(builtin) {
  get_nav_fs = [](Player, const PageContext&) { return ""; };
  get_homepage_name = [](Player) { return home_page; };
  register_page(home_page, {.get = [this](Player player, PageContext& context) {
                  return make_formspec(player, context, " ", true);
                }});

  builtin.register_on_joinplayer([this](Player player) {
    // The flag is read at each join, so a module can still clear it after construction.
    if (enabled) set_player_inventory_formspec(player);
  });
  builtin.register_on_leaveplayer([this](Player player) { contexts.erase(player.name()); });
  builtin.register_on_player_receive_fields([this](const FormAnswer& answer) { receive_fields(answer); });
}

void Paginor::register_page(std::string_view name, InventoryPage page) {
  if (name.empty()) throw Error("Invalid paginor page. Requires a name");
  if (!page.get) throw Error("Invalid paginor page. Def requires a get function.");
  // A duplicate throws before its name reaches `pages_unordered`, so no page is listed twice.
  if (!pages.emplace(name, std::move(page)).second) {
    throw Error(cat("Attempt to register already registered paginor page \"", name, '"'));
  }
  pages_unordered.emplace_back(name);
}

void Paginor::override_page(std::string_view name, const std::function<void(InventoryPage&)>& change) {
  if (name.empty()) throw Error("Invalid paginor page override. Requires a name");
  InventoryPage* page = find_in(pages, name);
  if (!page) throw Error(cat("Attempt to override paginor page \"", name, "\" which does not exist."));
  // The page is changed in place and keeps its name and its position in the navigation.
  change(*page);
}

std::string Paginor::make_formspec(Player player, const PageContext& context, std::string_view content,
                                   bool show_inv, Vec2 size) const {
  Form form;
  form.size(size.x, size.y)
      .include(gui_bg)
      .include(gui_bg_img)
      .include(get_nav_fs(player, context))
      .include(content);
  if (show_inv) form.include(gui_slots).player_inventory(4.5);
  return form.layout();
}

void Paginor::list_navigation(Player player, PageContext& context) const {
  // Keeps only the page name. Without this reset the lists would grow with every build, and
  // `nav_idx` would not fall back to 1 when the current page is not listed.
  context = {.page = context.page};
  for (const std::string& name : pages_unordered) {
    const InventoryPage& page = pages.at(name);
    if (page.is_in_nav && !page.is_in_nav(player, context)) continue;
    if (page.title) context.nav_titles.push_back(*page.title);
    context.nav.push_back(name);
    // Taken after the push, the size is the place counted from 1: the third listed page gives 3.
    if (name == context.page) context.nav_idx = static_cast<int>(context.nav.size());
  }
}

std::string Paginor::get_formspec(Player player, PageContext& context) {
  list_navigation(player, context);
  const InventoryPage* page = find_in(pages, context.page);
  // A page registered as "404" takes the place of any unknown one; the switch to the homepage
  // happens only without it.
  if (!page) page = find_in(pages, "404");
  if (page) return page->get(player, context);

  // Puts the homepage into the context and keeps the old name. If the two are equal, the homepage
  // itself is missing, and another try would go round forever.
  const std::string missing = std::exchange(context.page, get_homepage_name(player));
  if (missing == context.page) {
    log.error("[paginor] Couldn't find \"", missing, "\", which is also the old page");
    return {};
  }
  if (!pages.contains(context.page)) throw Error("[paginor] Invalid homepage");
  log.warning("[paginor] Couldn't find \"", missing, "\" so switching to homepage");
  // The page is now known to exist, so this second call returns its layout and goes no deeper.
  return get_formspec(player, context);
}

PageContext& Paginor::get_or_create_context(Player player) {
  if (PageContext* context = find_in(contexts, player.name())) return *context;
  return contexts[player.name()] = {.page = get_homepage_name(player)};
}

void Paginor::set_player_inventory_formspec(Player player) {
  player.set_inventory_form(get_formspec(player, get_or_create_context(player)));
}

void Paginor::set_page(Player player, std::string_view name) {
  // The old page's `on_leave` still sees its own name in the context, and the new page's
  // `on_enter` sees the new one. An unknown name is accepted here and dealt with in
  // get_formspec().
  PageContext& context = get_or_create_context(player);
  if (const InventoryPage* old = find_in(pages, context.page); old && old->on_leave)
    old->on_leave(player, context);
  context.page = name;
  if (const InventoryPage* page = find_in(pages, name); page && page->on_enter)
    page->on_enter(player, context);
  set_player_inventory_formspec(player);
}

void Paginor::receive_fields(const FormAnswer& answer) {
  if (!answer.form.empty() || !enabled) return;
  PageContext* context = find_in(contexts, answer.player.name());
  // Without a context there is no page to ask, so the fields are dropped and the player gets a
  // newly built form.
  if (!context) return set_player_inventory_formspec(answer.player);

  if (answer.fields.has("paginor_nav_tabs")) {
    const int tab = parse_int(answer.fields.get("paginor_nav_tabs")).value_or(0);
    // With three listed pages only 1 to 3 pass; text that is no number has become 0 and is
    // ignored. The name is copied because set_page() takes a view and changes the context that
    // holds the original.
    if (tab > 0 && tab <= std::ssize(context->nav))
      set_page(answer.player, std::string(context->nav[tab - 1]));
  } else if (const InventoryPage* page = find_in(pages, context->page);
             page && page->on_player_receive_fields) {
    page->on_player_receive_fields(answer.player, *context, answer.fields);
  }
}

}  // namespace loam
