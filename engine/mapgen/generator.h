#pragma once

#include <memory>
#include <vector>

#include "engine/mapgen/decorations.h"
#include "engine/mapgen/dungeons.h"
#include "engine/mapgen/mapgen.h"
#include "engine/mapgen/ores.h"

namespace loam {

/// The stages that make land, set up for one world and its definitions.
class Mapgen::Generator {
 public:
  Generator(const Mapgen& mapgen, const ItemTypes& types);

  /// The chunk comes in as sunlit air, and stays so if it lies in the sky.
  void generate(Chunk& chunk) const;
  NodePos find_spawn() const;

 private:
  void add_decorations(const std::vector<DecorationDef>& defs);
  ReliefMap relief_around(const Box& box) const;
  void decorate(VoxelArea& area, const Land& land) const;
  /// The air over the column's ground, if that is dry and nothing stands or lies on it.
  std::optional<NodePos> standing_room(int x, int z) const;

  const ItemTypes& types_;
  std::uint64_t seed_;
  std::unique_ptr<Terrain> terrain_;
  Biomes biomes_;
  Caves caves_;
  Dungeons dungeons_;
  std::vector<OreRule> ores_;
  std::vector<Decoration> decorations_;
  /// The farthest that a decoration or dust gets from its ground, sideways and upward.
  int reach_ = 0, headroom_ = 1;
};

}  // namespace loam
