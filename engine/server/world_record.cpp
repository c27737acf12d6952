#include "engine/server/world_record.h"

#include <charconv>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace loam {
namespace {

constexpr std::string_view row = "record";

}  // namespace

WorldRecord::WorldRecord(Database& database, Clock& clock, std::uint64_t seed, GeneratorKind generator)
    : clock_(clock), seed_(seed), generator_(generator) {
  if (const auto text = database.read(NameTable::world, row)) {
    restore(*text);
    return;
  }
  Database::Transaction transaction(database);
  WorldRecord::write_changes(transaction);
  transaction.commit();
}

void WorldRecord::write_changes(Database::Transaction& transaction) {
  // The seed is a text because a number would lose its low bits.
  const Value saved = Value::record(
      {{"seed", std::to_string(seed_)}, {"generator", to_string(generator_)}, {"clock", clock_.to_value()}});
  transaction.write(NameTable::world, row, serialize(saved));
}

void WorldRecord::restore(std::string_view text) {
  const Value saved = deserialize(text).value_or(Value());
  const std::string seed = saved["seed"].text().value_or("");
  const auto generator = parse_generator(saved["generator"].text().value_or(""));
  if (std::from_chars(seed.data(), seed.data() + seed.size(), seed_).ec != std::errc() || !generator) {
    throw Error("The world's seed and generator cannot be read; restore the world from a backup");
  }
  generator_ = *generator;
  clock_.restore(saved["clock"]);
}

}  // namespace loam
