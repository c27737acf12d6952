#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/settings.h"
#include "engine/items/item_types.h"
#include "engine/map/chunk.h"

namespace loam {

enum class GeneratorKind { v6, v7, void_ };

/// By the names "v6", "v7" and "void".
std::optional<GeneratorKind> parse_generator(std::string_view name);
std::string_view to_string(GeneratorKind kind);

/// Makes new land from the seed, the generator aliases and the biomes, ores and decorations that the game
/// adds.
class Mapgen : public ChunkSource {
 public:
  Mapgen(GeneratorKind kind, std::uint64_t seed, const ItemTypes& types);
  ~Mapgen() override;

  GeneratorKind kind() const;
  std::uint64_t seed() const;

  /// A node of air on dry ground near the origin, going by the terrain alone.
  NodePos find_spawn() const;
  void generate(Chunk& chunk) override;
};

}  // namespace loam
