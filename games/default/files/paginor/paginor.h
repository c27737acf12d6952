// The inventory form as a set of pages. Modules register pages; each player is on one of them.
#pragma once

#include "builtin/game/services.h"

namespace loam {

struct PageContext {
  std::string page;
  /// The pages that the navigation lists, and the titles of those that have one.
  std::vector<std::string> nav, nav_titles;
  /// Of the current page in `nav`, from 1.
  int nav_idx = 1;
};

struct InventoryPage {
  std::optional<std::string> title;
  /// Gives the layout, as a rule through `make_formspec`.
  std::function<std::string(Player, PageContext&)> get;
  /// Always listed when absent.
  std::function<bool(Player, PageContext&)> is_in_nav;
  std::function<void(Player, PageContext&)> on_enter, on_leave;
  std::function<void(Player, PageContext&, const Fields&)> on_player_receive_fields;
};

class Paginor : Services {
 public:
  explicit Paginor(Builtin& builtin);

  void register_page(std::string_view name, InventoryPage page);
  void override_page(std::string_view name, const std::function<void(InventoryPage&)>& change);

  /// Puts size, theme and navigation before the content, and with `show_inv` the player's slots after it.
  std::string make_formspec(Player player, const PageContext& context, std::string_view content,
                            bool show_inv, Vec2 size = {9, 8.75}) const;
  std::string get_formspec(Player player, PageContext& context);
  PageContext& get_or_create_context(Player player);
  void set_player_inventory_formspec(Player player);
  void set_page(Player player, std::string_view name);

  /// No tabs, unless a module replaces it.
  std::function<std::string(Player, const PageContext&)> get_nav_fs;
  std::function<std::string(Player)> get_homepage_name;

  ByName<InventoryPage> pages;
  /// The names, in the order of registration.
  std::vector<std::string> pages_unordered;
  ByName<PageContext> contexts;
  bool enabled = true;

  std::string gui_bg = "bgcolor[#08080880;true]";
  std::string listcolors = "listcolors[#9990;#FFF7;#FFF0;#160816;#D4D2FF]";
  std::string gui_bg_img, gui_slots;

 private:
  void list_navigation(Player player, PageContext& context) const;
  void receive_fields(const FormAnswer& answer);
};

}  // namespace loam
