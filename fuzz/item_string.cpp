/*
 * Parses the input as an item stack, checks the ranges of its count and wear, and requires that
 * stacks written as text read back equal.
 */
#include "fuzz/sample_types.h"
#include "fuzz/target.h"

namespace loam {
namespace {

void check_round_trip(const ItemTypes& types, const ItemStack& stack) {
  const std::string text = stack.to_string();
  must(types.stack(text) == stack, "a stack reads back as it was", text);
}

}  // namespace

void fuzz(std::string_view input) {
  const ItemTypes& types = sample_types();
  const ItemStack parsed = types.stack(input);
  must(parsed.count() >= 0 && parsed.count() <= ItemStack::max_count, "the count is in range");
  must(parsed.wear() >= 0 && parsed.wear() <= max_wear, "the wear is in range");
  check_round_trip(types, parsed);

  check_round_trip(types, types.stack(input, 2));

  ItemStack inscribed = types.stack("pick");
  inscribed.meta().set("", input);
  // The input is both key and value here, so whatever separators it contains must survive the
  // writing.
  inscribed.meta().set(input, input);
  check_round_trip(types, inscribed);
}

}  // namespace loam
