/*
 * Checks that values survive being written and read: first a record with the raw input as key and
 * as text, then whatever value the input itself reads as.
 */
#include "engine/core/value.h"
#include "fuzz/target.h"

namespace loam {
namespace {

void check_round_trip(const Value& value) {
  const std::string text = serialize(value);
  must(text.find('\n') == std::string::npos, "a value is written as one line", text);
  const std::optional<Value> read = deserialize(text);
  must(read == value, "a value reads back as it was", text);
  // `must` aborts on a mismatch, so `read` holds a value by now.
  must(serialize(*read) == text, "a value has one written form", text);
}

}  // namespace

void fuzz(std::string_view input) {
  check_round_trip(Value::record({{std::string(input), Value::list({input})}}));
  if (const std::optional<Value> value = deserialize(input)) check_round_trip(*value);
}

}  // namespace loam
