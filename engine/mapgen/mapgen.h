#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/settings.h"
#include "engine/items/item_types.h"
#include "engine/map/chunk.h"
#include "engine/mapgen/definitions.h"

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

  GeneratorKind kind() const { return kind_; }
  std::uint64_t seed() const { return seed_; }
  /// This world's noise of that definition.
  Noise noise(const NoiseDef& def) const { return {def, seed_}; }

  /// Each gives the definition's place in its list, and throws `Error` for one that cannot work.
  int add_biome(BiomeDef def);
  int add_ore(OreDef def);
  int add_decoration(DecorationDef def);
  void clear_biomes();
  void clear_ores();
  void clear_decorations();
  const std::vector<BiomeDef>& biomes() const { return biomes_; }
  const std::vector<OreDef>& ores() const { return ores_; }
  const std::vector<DecorationDef>& decorations() const { return decorations_; }

  /// A node of air on dry, open ground near the origin. Nothing need be generated for it.
  NodePos find_spawn() const;
  void generate(Chunk& chunk) override;

 private:
  class Generator;

  /// Made when first needed, and anew after the definitions or the node types have changed.
  const Generator& generator() const;
  template <typename Def>
  int add(std::vector<Def>& list, Def def);

  GeneratorKind kind_;
  std::uint64_t seed_;
  const ItemTypes& types_;
  std::vector<BiomeDef> biomes_;
  std::vector<OreDef> ores_;
  std::vector<DecorationDef> decorations_;
  mutable std::unique_ptr<Generator> generator_;
  mutable std::uint32_t types_revision_ = 0;
};

}  // namespace loam
