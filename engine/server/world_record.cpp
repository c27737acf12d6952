/*
 * Keeps one row in the database with the world's seed, generator and clock. The constructor either
 * restores that row, in which case the stored seed and generator replace the ones passed in, or
 * stores a first row at once. Later saves write the whole row again, since the clock moves on.
 */
#include "engine/server/world_record.h"

#include <charconv>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace loam {
namespace {

constexpr std::string_view row = "record";
/// 2025-01-01, 00:00 UTC: where the wall clock of a new world starts unless the program sets it.
constexpr int first_wall_time = 1'735'689'600;

// A missing text is read as an empty one, which fails, as does a number too large for the type.
bool read_number(const Value& saved, std::integral auto& number) {
  const std::string text = saved.text().value_or("");
  return std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
}

}  // namespace

WorldRecord::WorldRecord(Database& database, Clock& clock, std::uint64_t seed, GeneratorKind generator)
    : clock_(clock), seed_(seed), generator_(generator) {
  if (const auto text = database.read(NameTable::world, row)) {
    restore(*text);
    return;
  }
  clock_.set_wall_time(first_wall_time);
  Database::Transaction transaction(database);
  WorldRecord::write_changes(transaction);
  // Waits for the row and throws if it cannot be stored, so no new world runs on an unrecorded
  // seed.
  transaction.commit();
}

void WorldRecord::write_changes(Database::Transaction& transaction) {
  // Numbers of 64 bits are kept as texts, because a `Value` would round them.
  const Value saved = Value::record({{"seed", std::to_string(seed_)},
                                     {"generator", to_string(generator_)},
                                     {"clock", clock_.to_value()},
                                     {"wall_time", std::to_string(clock_.wall_time())}});
  transaction.write(NameTable::world, row, serialize(saved));
}

void WorldRecord::restore(std::string_view text) {
  const Value saved = deserialize(text).value_or(Value());
  std::int64_t wall_time = 0;
  const auto generator = parse_generator(saved["generator"].text().value_or(""));
  // The clock is touched only after all three have been read, so a damaged record leaves it as it
  // was.
  if (!generator || !read_number(saved["seed"], seed_) || !read_number(saved["wall_time"], wall_time)) {
    throw Error("The world's seed, generator or clock cannot be read; restore the world from a backup");
  }
  generator_ = *generator;
  clock_.restore(saved["clock"]);
  // Set last, so that the recorded wall time holds whatever `restore` does.
  clock_.set_wall_time(wall_time);
}

}  // namespace loam
