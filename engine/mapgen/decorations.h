#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/mapgen/caves.h"
#include "engine/mapgen/definitions.h"

namespace loam {

/// An area that is being decorated, and the land in and around it.
struct DecoratedArea {
  VoxelArea& nodes;
  const Land& land;
  const Caves& caves;
};

/// A `DecorationDef` with its nodes looked up. Where one stands and how it looks follows from the seed and
/// the bare land alone, so each chunk that a tree reaches into draws its own share of the same tree.
class Decoration {
 public:
  /// `number` tells it from the others of the same world.
  Decoration(const DecorationDef& def, int number, const Biomes& biomes, const ItemTypes& types,
             std::uint64_t world_seed);

  /// How far from its ground node one can reach to the side, and upward.
  int reach() const { return extent_.max.x; }
  int height() const { return extent_.max.y; }

  /// The land must be known for one column more than `reach` around the area.
  void place(const DecoratedArea& area) const;

 private:
  void place_in_square(NodePos corner, const Box& sites, const DecoratedArea& area) const;
  bool suits(NodePos ground, const DecoratedArea& area) const;
  ContentId look_at(NodePos pos, const DecoratedArea& area) const;
  void build_column(NodePos ground, Random& random, VoxelArea& nodes) const;
  void build_structure(NodePos ground, Random& random, VoxelArea& nodes) const;

  DecorationDef def_;
  std::uint64_t seed_;
  std::optional<Noise> density_;
  const NodeSet* ground_;
  const NodeSet* neighbours_;
  std::vector<const Biome*> biomes_;
  Node node_;
  /// By quarter turns, relative to the ground node.
  std::array<std::vector<StructureCell>, 4> cells_;
  /// Holds it in every rotation, relative to the ground node.
  Box extent_;
};

}  // namespace loam
