/*
 * Registers the bookshelf through the shelf helper of `Default` and keeps its hover text up to
 * date. The helper's `changed` callback leads to count_books(), which reads the list "books" and
 * writes the text to the node's metadata.
 */
#include "games/default/files/default/bookshelf.h"

namespace loam {
namespace {

std::string book_count_text(const std::vector<ItemStack>& books) {
  int written = 0, blank = 0;
  // A stack counts as written if it has a "text" field, and adds its full count. Five blanks in
  // one stack and two written books give "Bookshelf (2 written, 5 empty books)".
  for (const ItemStack& stack : books) (stack.meta().has("text") ? written : blank) += stack.count();
  if (written + blank == 0) return "Empty Bookshelf";
  return cat("Bookshelf (", written, " written, ", blank, " empty books)");
}

}  // namespace

// The callback holds `this`, so the object must live as long as the registered node is in use.
Bookshelf::Bookshelf(Builtin& builtin, const Default& default_) : Services(builtin) {
  default_.register_shelf("default:bookshelf", {
                                                   .description = "Bookshelf",
                                                   .shelves = "default_bookshelf.png",
                                                   .list = "books",
                                                   .group = "book",
                                                   .words = {.move = "moves stuff in bookshelf",
                                                             .put = "puts stuff to bookshelf",
                                                             .take = "takes stuff from bookshelf"},
                                                   .changed = [this](NodePos pos) { count_books(pos); },
                                               });
}

// Counts the whole list anew each time, so the text cannot drift from the contents.
void Bookshelf::count_books(NodePos pos) const {
  const MetaRef meta = map.meta(pos);
  meta.set("infotext", book_count_text(meta.inventory().list("books")));
}

}  // namespace loam
