#pragma once

#include "builtin/game/services.h"
#include "games/default/files/creative/tabs.h"
#include "games/default/files/paginor/paginor.h"

namespace loam {

class Creative;

/// The creative player's inventory form: a page for each tab, on which a click on an item puts one into the
/// hotbar.
class ItemBrowser : Services {
 public:
  ItemBrowser(Builtin& builtin, const Creative& creative, Paginor& paginor);

 private:
  static constexpr int columns = 9;
  static constexpr int items_per_page = 45;
  static constexpr std::string_view trash_inventory = "creative_trash";

  struct Listing {
    const ItemDef* item;
    std::string lower_description;
  };
  /// Kept while the server runs, also for a player who has left.
  struct View {
    std::string filter;
    int start_i = 0;
    std::vector<const ItemDef*> list;

    int size() const { return static_cast<int>(list.size()); }
    void turn_back();
    void turn_on();
  };

  void register_tab(const CreativeTab& tab);
  void create_trash();
  const View& rebuild_list(Player player, const CreativeTab& tab);
  void receive_fields(Player player, const Fields& fields);
  void give(Player player, std::string_view name) const;

  std::string page_content(Player player, const CreativeTab& tab, const View& view) const;
  static void add_items(Form& form, const View& view);
  void add_own_inventory(Form& form, Player player) const;
  void add_search(Form& form, const View& view) const;

  const Creative& creative_;
  Paginor& paginor_;
  /// What each tab lists, sorted by name.
  ByName<std::vector<Listing>> listings_;
  ByName<View> views_;
};

}  // namespace loam
