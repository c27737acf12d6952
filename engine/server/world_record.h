#pragma once

#include <cstdint>

#include "engine/core/clock.h"
#include "engine/mapgen/mapgen.h"
#include "engine/storage/database.h"

namespace loam {

/// What is stored of the world as a whole: the seed and the generator that it was created with, and its
/// clock.
class WorldRecord : public Saveable {
 public:
  /// Reads the record and sets the clock, or stores a new one with this seed and generator.
  /// Throws `Error` when the record is damaged.
  WorldRecord(Database& database, Clock& clock, std::uint64_t seed, GeneratorKind generator);

  std::uint64_t seed() const { return seed_; }
  GeneratorKind generator() const { return generator_; }

  void write_changes(Database::Transaction& transaction) override;
  void changes_saved() override {}

 private:
  void restore(std::string_view text);

  Clock& clock_;
  std::uint64_t seed_;
  GeneratorKind generator_;
};

}  // namespace loam
