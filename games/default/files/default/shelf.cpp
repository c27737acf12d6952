// A wooden shelf of 18 slots, in the world's own furniture and in other modules'.
#include "games/default/files/default/default.h"

namespace loam {
namespace {

constexpr int shelf_slots = 18;

}  // namespace

void Default::register_shelf(std::string_view name, ShelfDef shelf) const {
  // The form is written again at every change, so that a shelf stored with an older one takes up this one.
  const auto refresh = [this, list = shelf.list, changed = shelf.changed](NodePos pos) {
    map.meta(pos).set("formspec", shelf_form(list).layout());
    if (changed) changed(pos);
  };
  InventoryRules rules = logged_inventory(shelf.words, refresh);
  rules.allow_put = [group = shelf.group](const Transfer& put) {
    return put.stack.group(group) != 0 ? put.stack.count() : 0;
  };
  const auto construct = [this, list = shelf.list, refresh](NodePos pos) {
    map.inventory(pos).set_size(list, shelf_slots);
    refresh(pos);
  };
  const auto is_empty = [this, list = shelf.list](const Dig& dig) {
    return map.inventory(dig.pos).is_empty(list);
  };
  const auto blast = [this, list = shelf.list, item = std::string(name)](NodePos pos) {
    return blast_container(pos, {list}, item);
  };

  const Tile wood = "default_wood.png";
  builtin.register_node(name, {
                                  .description = std::move(shelf.description),
                                  .groups = {{"choppy", 3}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}},
                                  .tiles = {wood, wood, wood, wood, shelf.shelves, shelf.shelves},
                                  .paramtype2 = ParamType2::facedir,
                                  .is_ground_content = false,
                                  .sounds = node_sound_wood_defaults(),
                                  .on_construct = construct,
                                  .can_dig = is_empty,
                                  .on_blast = blast,
                                  .inventory = std::move(rules),
                              });
}

}  // namespace loam
