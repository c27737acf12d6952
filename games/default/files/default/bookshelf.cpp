#include "games/default/files/default/bookshelf.h"

namespace loam {
namespace {

constexpr int shelf_slots = 18;

std::string book_count_text(const std::vector<ItemStack>& books) {
  int written = 0, blank = 0;
  for (const ItemStack& stack : books) (stack.meta().has("text") ? written : blank) += stack.count();
  if (written + blank == 0) return "Empty Bookshelf";
  return cat("Bookshelf (", written, " written, ", blank, " empty books)");
}

}  // namespace

Bookshelf::Bookshelf(Builtin& builtin, const Default& default_) : Services(builtin) {
  const Tile wood = "default_wood.png", shelves = "default_bookshelf.png";
  builtin.register_node(
      "default:bookshelf",
      {
          .description = "Bookshelf",
          .groups = {{"choppy", 3}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}},
          .tiles = {wood, wood, wood, wood, shelves, shelves},
          .paramtype2 = ParamType2::facedir,
          .is_ground_content = false,
          .sounds = node_sound_wood_defaults(),
          .on_construct = [this](NodePos pos) { construct(pos); },
          .can_dig = [this](const Dig& dig) { return map.inventory(dig.pos).is_empty("books"); },
          .on_blast =
              [&default_](NodePos pos) {
                return default_.blast_container(pos, {"books"}, "default:bookshelf");
              },
          .inventory = inventory_rules(default_),
      });
}

InventoryRules Bookshelf::inventory_rules(const Default& default_) {
  InventoryRules rules = default_.logged_inventory({.move = "moves stuff in bookshelf",
                                                    .put = "puts stuff to bookshelf",
                                                    .take = "takes stuff from bookshelf"},
                                                   [this](NodePos pos) { update_bookshelf(pos); });
  rules.allow_put = [](const Transfer& put) { return put.stack.group("book") != 0 ? put.stack.count() : 0; };
  return rules;
}

void Bookshelf::construct(NodePos pos) {
  map.inventory(pos).set_size("books", shelf_slots);
  update_bookshelf(pos);
}

void Bookshelf::update_bookshelf(NodePos pos) {
  const MetaRef meta = map.meta(pos);
  meta.set("formspec", shelf_form("books").layout());
  meta.set("infotext", book_count_text(meta.inventory().list("books")));
}

}  // namespace loam
