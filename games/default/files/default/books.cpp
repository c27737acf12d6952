/*
 * Keeps a book's title, text, writer and current page in the metadata of its item stack, and shows
 * them in one form that is either an editor or a reader. open() shows the form, and the player's
 * answer reaches receive_fields(), which reads the wielded item afresh and hands it to save() or
 * turn_page(). These work on copies of the stack, so a change lasts only once the stack is put
 * back into the player's hand or inventory.
 */
#include "games/default/files/default/books.h"

namespace loam {
namespace {

constexpr std::string_view blank_book = "default:book", written_book = "default:book_written";
// Both editor and reader are shown under this name, and receive_fields() ignores answers from
// other forms.
constexpr std::string_view book_form = "default:book";

// write_into() stores a page count worked out from this and open_page() cuts the text by it, so
// changing it leaves books saved earlier with a count that no longer fits.
constexpr int lines_per_page = 14;
constexpr std::size_t max_text_size = 10000;
constexpr std::size_t max_title_size = 80;
constexpr std::size_t short_title_size = 35;

struct Bookmark {
  int page = 1, page_max = 1;
};

/// A book without a page of its own, such as one converted from the old fields, is one page long.
Bookmark bookmark_of(const Fields& book) {
  if (!book.has("page")) return {};
  // A missing, unreadable or too small count becomes 1, so the range checked below is never empty.
  const int page_max = std::max(parse_int(book.get("page_max")).value_or(1), 1);
  const int page = parse_int(book.get("page")).value_or(1);
  // A page outside 1 to `page_max` falls back to the first.
  return {page >= 1 && page <= page_max ? page : 1, page_max};
}

/// The whole text for a book without pages.
std::string open_page(const Fields& book) {
  const std::string& text = book.get("text");
  const std::vector<std::string_view> lines = split(text, '\n');
  // Page 2 starts at line index 14. The subtraction cannot go below zero because bookmark_of()
  // gives a page of at least 1.
  const std::size_t first = std::size_t{lines_per_page} * (bookmark_of(book).page - 1);
  if (!book.has("page") || first >= lines.size()) return text;

  std::string page;
  for (std::size_t line = first; line < std::min(first + lines_per_page, lines.size()); ++line) {
    page += cat(lines[line], '\n');
  }
  return page;
}

std::string short_title(std::string_view title) {
  constexpr std::string_view ellipsis = "...";
  // A title of up to 38 bytes stays whole, since 35 plus the dots would be no shorter. One of 39
  // or more is cut.
  if (title.size() <= short_title_size + ellipsis.size()) return std::string(title);
  return cat(truncate_utf8(title, short_title_size), ellipsis);
}

void write_into(Fields& book, std::string_view writer, std::string_view title, std::string_view sent_text) {
  title = truncate_utf8(title, max_title_size);
  // The pair "\r\n" must be replaced first; otherwise each such line end would turn into two
  // breaks. Cutting comes before that, and the replacements never lengthen the text.
  const std::string text =
      replace_all(replace_all(truncate_utf8(sent_text, max_text_size), "\r\n", "\n"), "\r", "\n");
  const auto line_breaks = std::count(text.begin(), text.end(), '\n');
  book.set("title", title);
  book.set("owner", writer);
  book.set("description", cat('"', short_title(title), "\" by ", writer));
  book.set("text", text);
  book.set("page", "1");
  // Breaks are one fewer than lines: 13 breaks are 14 lines and give 13 / 14 + 1 = 1 page, while
  // 14 breaks give 2.
  book.set("page_max", cat(line_breaks / lines_per_page + 1));
}

/// Old books keep all their fields as one serialized record.
void convert_legacy_fields(Fields& book) {
  const std::optional<Value> record = deserialize(book.get(""));
  if (!record || !record->is_table()) return;
  // Cleared only once the record has been read, so a book whose record cannot be parsed keeps its
  // fields. Values that are neither text nor number are dropped.
  book = {};
  for (const auto& [name, value] : record->fields()) {
    if (const auto text = value.text()) book.set(name, *text);
    if (const auto number = value.number()) book.set_number(name, *number);
  }
}

Form editor_form(const Fields& book) {
  return Form()
      .size(8, 8)
      .field({0.5, 1, 7.5, 0}, "title", "Title:", book.get("title"))
      .textarea({0.5, 1.5, 7.5, 7}, "text", "Contents:", book.get("text"))
      .exit_button({2.5, 7.5, 3, 1}, "save", "Save");
}

Form reader_form(const Fields& book) {
  const Bookmark bookmark = bookmark_of(book);
  return Form()
      .size(8, 8)
      .label({0.5, 0.5}, cat("by ", book.get("owner")))
      .colored_cell({0.4, 0, 7, 0.5}, "title", "#FFFF00", book.get("title"))
      .textarea({0.5, 1.5, 7.5, 7}, "", "", open_page(book))
      .button({2.4, 7.6, 0.8, 0.8}, "book_prev", "<")
      .label({3.2, 7.7}, cat("Page ", bookmark.page, " of ", bookmark.page_max))
      .button({4.9, 7.6, 0.8, 0.8}, "book_next", ">");
}

// A book without an owner is open to anyone, and the first save makes its writer the owner.
bool may_edit(const Fields& book, Player player) {
  return !book.has("owner") || book.get("owner") == player.name();
}

}  // namespace

Books::Books(Builtin& builtin) : Services(builtin) {
  const UseHandler open_book = [this](const Use& use) { return open(use.stack, use.user); };
  const Groups groups = {{"book", 1}, {"flammable", 3}};
  builtin.register_craftitem(blank_book, {
                                             .description = "Book",
                                             .groups = groups,
                                             .inventory_image = "default_book.png",
                                             .on_use = open_book,
                                         });
  builtin.register_craftitem(written_book, {
                                               .description = "Book With Text",
                                               .groups = groups.with({{"not_in_creative_inventory", 1}}),
                                               .inventory_image = "default_book_written.png",
                                               .stack_max = 1,
                                               .on_use = open_book,
                                           });
  builtin.register_on_player_receive_fields([this](const FormAnswer& answer) { receive_fields(answer); });
}

ItemStack Books::open(ItemStack book, Player player) {
  convert_legacy_fields(book.meta());
  // Without an owner the editor opens blank, even if the stack carries other fields.
  const Fields shown = book.meta().has("owner") ? book.meta() : Fields{};
  engine.show_form(player, book_form,
                   (may_edit(shown, player) ? editor_form(shown) : reader_form(shown)).layout());
  return book;
}

void Books::receive_fields(const FormAnswer& answer) {
  if (answer.form != book_form) return;
  // The player may have changed items while the form was open, so the answer applies to what is in
  // the hand now.
  const ItemStack held = answer.player.wielded_item();
  if (held.name() != blank_book && held.name() != written_book) return;

  const Fields& fields = answer.fields;
  // An empty title or text saves nothing, and the player gets no message.
  if (fields.has("save") && !fields.get("title").empty() && !fields.get("text").empty()) {
    save(held, answer.player, fields.get("title"), fields.get("text"));
  } else if (fields.has("book_next") || fields.has("book_prev")) {
    turn_page(held, answer.player, fields.has("book_next") ? 1 : -1);
  }
}

void Books::save(ItemStack held, Player writer, std::string_view title, std::string_view text) {
  const bool was_written = held.name() == written_book;
  ItemStack book = was_written ? held : types.stack(written_book);
  // Checked here again, as the book now in hand need not be the one the form was opened for.
  if (!may_edit(book.meta(), writer)) return;
  write_into(book.meta(), writer.name(), title, text);

  // A written book or a single blank one is replaced in the hand. From a stack of 5 blanks one is
  // taken, 4 stay in the hand, and the new book is handed over separately.
  if (was_written || held.count() == 1) return writer.set_wielded_item(book);
  held.take();
  writer.set_wielded_item(held);
  builtin.give_or_drop(writer, book);
}

void Books::turn_page(ItemStack held, Player reader, int pages) {
  if (!held.meta().has("page")) return;
  const auto [page, page_max] = bookmark_of(held.meta());
  // Wraps at both ends: from page 3 of 3 forward gives 4 and so 1, and from page 1 back gives 0
  // and so 3. The wider type keeps the sum from overflowing at a very large stored page.
  const std::int64_t turned = std::int64_t{page} + pages;
  held.meta().set("page", cat(turned > page_max ? 1 : turned < 1 ? page_max : turned));
  // The page has to be set before this, because open() draws the form from the stack it is given.
  reader.set_wielded_item(open(held, reader));
}

}  // namespace loam
