/*
 * Checks the text form in which values are stored: a single line starting with "return" that reads
 * back to an equal value. Two writers have to agree on it, serialize for a whole Value and
 * RecordText for fields given one by one. Reading refuses malformed text by returning nothing, and
 * the typed accessors do the same when a value is of another kind.
 */
#include "engine/core/value.h"

#include "tests/world.h"

namespace loam {
namespace {

TEST(Value, ReadsBackExactlyFromOneLine) {
  std::string every_byte;
  // The digit after each byte catches escapes that are too short: byte 1 written as \1 and
  // followed by 7 would read back as \17. The string serves as both key and value, since the two
  // are written separately.
  for (int byte = 0; byte < 256; ++byte) every_byte += cat(static_cast<char>(byte), '7');
  Value value = Value::record({{"sum", 0.1 + 0.2},
                               {"tiny", -1e-300},
                               {every_byte, every_byte},
                               {"true", false},
                               {"list", Value::list({1, Value(), "", Value::list()})}});
  // Appending to a record gives a value with both named and numbered entries, and both sorts must
  // survive the trip.
  value.push_back(NodePos{1, -2, 3});

  const std::string text = serialize(value);

  EXPECT_THAT(text, StartsWith("return"));
  EXPECT_THAT(text, Not(HasSubstr("\n")));
  EXPECT_EQ(deserialize(text), std::optional(value));
}

// A snapshot written field by field must read back as the record would: old worlds hold the record's text.
TEST(Value, ARecordWrittenFieldByFieldIsTheRecordsText) {
  const std::optional<std::string> nobody, ann = "ann";
  // The string holds quotes, a line break, a tab and a control byte, and it is used as key, value
  // and list element, so the two writers must escape alike in all three places.
  const std::string odd = "say \"hi\"\n\t\x7f";
  EXPECT_EQ(RecordText().text(), serialize(Value::record()));
  // The cases are those where the writers could drift apart: an absent optional, a key that starts
  // with a digit, an infinite number, false, and an empty list. The texts are compared, not the
  // values, so spacing and order count too.
  EXPECT_EQ(RecordText()
                .field("itemstring", "default:dirt 3")
                .field("age", 0.1 + 0.2)
                .field("by", nobody)
                .field("dropped_by", ann)
                .field(odd, odd)
                .field("2nd", -1e-300)
                .field("inf", std::numeric_limits<double>::infinity())
                .field("tamed", true)
                .field("child", false)
                .field("textures", std::vector<std::string>{"a.png", odd})
                .field("none", std::vector<std::string>{})
                .text(),
            serialize(Value::record({{"itemstring", "default:dirt 3"},
                                     {"age", 0.1 + 0.2},
                                     {"by", nobody},
                                     {"dropped_by", ann},
                                     {odd, odd},
                                     {"2nd", -1e-300},
                                     {"inf", std::numeric_limits<double>::infinity()},
                                     {"tamed", true},
                                     {"child", false},
                                     {"textures", Value::list({"a.png", odd})},
                                     {"none", Value::list()}})));
}

TEST(Value, ANumberKeyReadsAsItsText) {
  // The key becomes the string "-17", so it equals a record entry with that name. A bare word in
  // brackets would be a variable, and there are none to look up.
  EXPECT_EQ(deserialize("return {[-17] = true, [\"a\"] = 1}"),
            std::optional(Value::record({{"-17", true}, {"a", 1}})));
  EXPECT_FALSE(deserialize("return {[x] = 1}").has_value());
}

TEST(Value, MalformedTextGivesNothing) {
  // The text is read as data and never run, so a call such as run() is simply malformed. The
  // escape \999 is refused because a byte ends at 255.
  for (const char* bad : {"", "return", "{}", "return {", "return {1 2}", "return {a = }", "return \"open",
                          "return 1 2", "return run()", "return \"\\999\"", "return {,}", "return nan"}) {
    EXPECT_FALSE(deserialize(bad).has_value()) << bad;
  }
  // The brackets balance, so it is the depth alone that is refused. A reader that recursed without
  // a limit would run out of stack here.
  EXPECT_FALSE(deserialize(cat("return ", std::string(100'000, '{'), std::string(100'000, '}'))).has_value());
}

TEST(Value, WhatIsOfAnotherKindReadsAsNothing) {
  EXPECT_FALSE(Value(1.5).integer());
  // 1e10 is a whole number but too large for an int. In the same way, 40000 below is whole but
  // lies too far out for a node position.
  EXPECT_FALSE(Value(1e10).integer());
  EXPECT_FALSE(Value("1").number());
  EXPECT_FALSE(Value(Vec3{0.5, 0, 0}).node_pos());
  EXPECT_FALSE(Value(Vec3{40000, 0, 0}).node_pos());
  // Indexing a number gives nothing, and indexing nothing gives nothing again, so a chain of
  // lookups needs no check between its steps.
  EXPECT_TRUE(Value(3)["a"]["b"].is_nothing());
}

}  // namespace
}  // namespace loam
