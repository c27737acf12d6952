/*
 * Collects biome, ore and decoration definitions and hands them, with the seed and the node types,
 * to a generator that is built on first use. Adding or clearing definitions drops the built
 * generator, and the next call that needs one builds it from the lists as they then stand. The
 * void kind goes without a generator: it spawns at a fixed place, and its chunks stay as
 * `generate` resets them.
 */
#include "engine/mapgen/mapgen.h"

#include "engine/core/text.h"
#include "engine/mapgen/generator.h"

namespace loam {

std::optional<GeneratorKind> parse_generator(std::string_view name) {
  for (const GeneratorKind kind : {GeneratorKind::v6, GeneratorKind::v7, GeneratorKind::void_}) {
    if (name == to_string(kind)) return kind;
  }
  return std::nullopt;
}

std::string_view to_string(GeneratorKind kind) {
  // In the order of the enum's values, which serve as the index.
  constexpr std::string_view names[] = {"v6", "v7", "void"};
  return names[static_cast<int>(kind)];
}

Mapgen::Mapgen(GeneratorKind kind, std::uint64_t seed, const ItemTypes& types)
    : kind_(kind), seed_(seed), types_(types) {}

Mapgen::~Mapgen() = default;

template <typename Def>
int Mapgen::add(std::vector<Def>& list, Def def) {
  generator_.reset();
  list.push_back(std::move(def));
  return static_cast<int>(list.size()) - 1;
}

int Mapgen::add_biome(BiomeDef def) { return add(biomes_, std::move(def)); }

int Mapgen::add_ore(OreDef def) {
  if (def.ore.empty() || def.scarcity < 1 || def.cluster_size < 1) {
    throw Error(cat("The ore rule for \"", def.ore, "\" needs a node, a scarcity and a cluster size"));
  }
  return add(ores_, std::move(def));
}

int Mapgen::add_decoration(DecorationDef def) {
  if (def.node.empty() && !def.structure) throw Error("A decoration needs a node or a structure");
  // The test for less than 1 comes first, so that a side of 0 never reaches the remainder, which
  // would divide by it.
  if (def.square_side < 1 || chunk_size % def.square_side != 0) {
    throw Error(cat("A decoration's square side must divide ", chunk_size));
  }
  return add(decorations_, std::move(def));
}

void Mapgen::clear_biomes() {
  generator_.reset();
  biomes_.clear();
}

void Mapgen::clear_ores() {
  generator_.reset();
  ores_.clear();
}

void Mapgen::clear_decorations() {
  generator_.reset();
  decorations_.clear();
}

const Mapgen::Generator& Mapgen::generator() const {
  if (!generator_ || types_revision_ != types_.revision()) {
    generator_ = std::make_unique<Generator>(*this, types_);
    types_revision_ = types_.revision();
  }
  return *generator_;
}

NodePos Mapgen::find_spawn() const {
  return kind_ == GeneratorKind::void_ ? NodePos{0, 1, 0} : generator().find_spawn();
}

void Mapgen::generate(Chunk& chunk) {
  ChunkReport& report = chunk.report;
  // The box must already be set. Its lowest corner is mixed into the seed, so a chunk's seed does
  // not depend on the order in which chunks are made.
  report.seed = mix_seed(seed_, report.box.min.key());
  report.heightmap.clear();
  report.dungeon_rooms.clear();
  report.temple_rooms.clear();
  chunk.uniform = Node{};
  chunk.sunlit.assign(chunk_size * chunk_size, true);
  if (kind_ != GeneratorKind::void_) generator().generate(chunk);
}

}  // namespace loam
