/*
 * Checks how numbers, positions and coloured text are written, parsed and shortened.
 */
#include "engine/core/text.h"

#include "tests/world.h"

namespace loam {
namespace {

TEST(Text, NumbersAreWrittenAsPeopleWriteThem) {
  EXPECT_EQ(cat(3.0, ' ', -0.0, ' ', 0.1 + 0.2, ' ', 1e15, ' ', NodePos{1, -2, 3}),
            "3 0 0.3 1000000000000000 (1,-2,3)");
  // Rounding -0.04 to one decimal gives a negative zero, which must be written without its sign.
  EXPECT_EQ(to_string(Vec3{1.26, -0.04, 3}, 1), "(1.3,0,3)");
}

TEST(Text, OnlyWholeFiniteNumbersParse) {
  EXPECT_EQ(parse_number(" +1.5e1 "), 15);
  // 1e999 overflows to infinity and is refused like the spelled-out names. For whole numbers,
  // 2147483648 is one more than a 32-bit int can hold.
  for (const char* bad : {"", "nan", "inf", "1e999", "0x10", "1x", "+-1", "1 2"})
    EXPECT_FALSE(parse_number(bad)) << bad;
  for (const char* bad : {"1.5", "2147483648", "-"}) EXPECT_FALSE(parse_int(bad)) << bad;
}

TEST(Text, PositionsParseWithCommasOrBlanks) {
  for (const char* good : {"(1,2.5,-3)", "1 2.5 -3", " ( 1, 2.5, -3 ) "})
    EXPECT_EQ(parse_pos(good), (Vec3{1, 2.5, -3}));
  // Only one comma may stand between two numbers, and an opened bracket has to be closed.
  for (const char* bad : {"", "(", "1,2", "1,2,3,4", "1,,2,3", "(1,2,3", "1,nan,3"})
    EXPECT_FALSE(parse_pos(bad)) << bad;
}

TEST(Text, TruncationKeepsCharactersWhole) {
  // The euro sign takes three bytes in UTF-8. A limit of 3 would cut it in half, so only "a" is
  // kept, while 4 bytes hold both characters.
  EXPECT_EQ(truncate_utf8("a€b", 3), "a");
  EXPECT_EQ(truncate_utf8("a€b", 4), "a€");
}

TEST(Text, ColoursCanBeStripped) {
  // The braces belong to the text and must survive, even the one directly before the end of the
  // coloured part.
  EXPECT_EQ(strip_colors(cat("{a} ", colorize("#F00", "b}"), " c")), "{a} b} c");
}

}  // namespace
}  // namespace loam
