/*
 * Checks written books from the first save to paging, rewriting by the owner and reading by
 * others. The helpers click with the wielded book and answer its form, so the tests go through the
 * same form and metadata as a player. Two tests instead build metadata by hand, for values that
 * the form would not produce and for the older way of storing a book.
 */
#include "tests/world.h"

namespace loam {
namespace {

using testing::AllOf;

// The click comes first because the fields are an answer to the form it opens.
void write(const TestPlayer& player, const std::string& title, const std::string& text) {
  player.click();
  player.send_fields({{"save", "Save"}, {"title", title}, {"text", text}});
}

// Calling value on the optional throws if no form is open, so a missing form cannot pass as an
// empty one.
std::string shown(const TestPlayer& player) { return player.client().open_form().value().layout; }

std::string numbered_lines(int count) {
  std::vector<std::string> lines;
  for (int line = 1; line <= count; ++line) lines.push_back(cat("<", line, ">"));
  // Lines are joined with a carriage return and a line feed, while the pages shown later contain
  // the line feed alone.
  return join(lines, "\r\n");
}

TEST(Books, OneWritesAndAnotherPagesThrough) {
  World world({.multiplayer = true});
  auto ann = world.join("ann"), bob = world.join("bob");
  ann.hold("default:book 5");
  // A page holds 14 lines, so 29 lines give 14 + 14 + 1, three pages.
  write(ann, "Tales", numbered_lines(29));
  EXPECT_EQ(ann.wielded_item(), world.stack("default:book 4"));
  // One book is split off the stack of five, and the written one lands in the next slot.
  const ItemStack book = ann.inventory().stack("main", 1);
  EXPECT_EQ(book.meta().get("description"), "\"Tales\" by ann");

  bob.set_wielded_item(book);
  bob.click();
  EXPECT_EQ(bob.client().open_form()->name, "default:book");
  EXPECT_THAT(shown(bob), AllOf(HasSubstr("by ann"), HasSubstr("<13>\n<14>\n]"), HasSubstr("Page 1 of 3")));
  // Paging wraps both ways: back from page 1 leads to page 3, and forward from there to page 1.
  bob.send_fields({{"book_prev", "<"}});
  EXPECT_THAT(shown(bob), AllOf(HasSubstr(";<29>\n]"), HasSubstr("Page 3 of 3")));
  bob.send_fields({{"book_next", ">"}});
  EXPECT_THAT(shown(bob), HasSubstr("Page 1 of 3"));

  // Only the owner can rewrite a book, so what bob sends changes nothing.
  write(bob, "Forged", "by bob");
  EXPECT_EQ(bob.wielded_item(), book);

  ann.set_wielded_item(book);
  write(ann, "Shorter", numbered_lines(14));
  EXPECT_EQ(ann.wielded_item().meta().get("page_max"), "1");
  // A save without a title is ignored, and the earlier title stays.
  write(ann, "", "no title");
  EXPECT_EQ(ann.wielded_item().meta().get("title"), "Shorter");
}

TEST(Books, LongTextsAreCutBetweenCharacters) {
  World world;
  auto ann = world.join("ann");
  // The euro sign takes three bytes in UTF-8, so a cut at a plain byte count could split a
  // character.
  const auto euros = [](int count) { return join(std::vector<std::string>(count, "€"), ""); };
  ann.hold("default:book");

  write(ann, euros(40), euros(3400));
  const Fields book = ann.wielded_item().meta();
  // 26 signs are 78 bytes and one more would make 81. Likewise the 3333 signs of text are 9999
  // bytes, the most whole signs that fit into 10000.
  EXPECT_EQ(book.get("title"), euros(26));
  EXPECT_EQ(book.get("description"), cat('"', euros(11), "...\" by ann"));
  EXPECT_EQ(book.get("text"), euros(3333));

  // Shortening in the description starts above this length, so 38 letters appear without dots.
  write(ann, std::string(38, 'a'), "whole");
  EXPECT_THAT(ann.wielded_item().meta().get("description"), Not(HasSubstr("...")));
}

TEST(Books, TamperedFieldsCannotBreakTheForm) {
  World world;
  auto ann = world.join("ann");
  // The values are no number, below the range, above the two pages and far too large; each falls
  // back to page 1.
  for (const char* page : {"soon", "0", "3", "1e99"}) {
    ItemStack book = world.stack("default:book_written");
    book.meta() = {{"owner", "x]button[1"},
                   {"title", "y]button[2"},
                   {"text", numbered_lines(20)},
                   {"page", page},
                   {"page_max", "2"}};
    ann.set_wielded_item(book);
    ann.click();
    // A bare closing bracket ends a form element, so owner and title must not reach the layout
    // with theirs unescaped.
    EXPECT_THAT(shown(ann), AllOf(HasSubstr("Page 1 of 2"), Not(HasSubstr("x]")), Not(HasSubstr("y]"))))
        << page;
  }
}

TEST(Books, AnOldBookIsConvertedAndShownWhole) {
  World world;
  auto ann = world.join("ann");
  ItemStack book = world.stack("default:book_written");
  // Here the whole book sits in one serialized record instead of separate keys.
  book.meta().set(
      "", serialize(Value::record(
              {{"owner", "bob"}, {"title", "Old"}, {"text", numbered_lines(20)}, {"page_max", "2"}})));
  ann.set_wielded_item(book);

  ann.click();

  // The stored count of two pages is not kept: the twenty lines appear together on one page.
  EXPECT_THAT(shown(ann), AllOf(HasSubstr("<20>"), HasSubstr("Page 1 of 1")));
  EXPECT_EQ(ann.wielded_item().meta().get("owner"), "bob");
  // Opening the book is enough to move its data to separate keys and remove the old record.
  EXPECT_FALSE(ann.wielded_item().meta().has(""));
}

}  // namespace
}  // namespace loam
