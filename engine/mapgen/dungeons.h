#pragma once

#include <optional>

#include "engine/core/random.h"
#include "engine/map/chunk.h"
#include "engine/mapgen/land.h"

namespace loam {

struct DungeonStyle {
  Node wall;
  /// Takes the place of the wall in damp patches.
  Node damp_wall;
  /// Without it a step is a whole block.
  std::optional<ContentId> stair;
  bool is_temple = false;
};

/// Buried rooms joined by corridors and stairs, each dungeon within one chunk. They are of cobble, but of
/// sandstone brick in sandstone, and of desert stone in desert stone; those last are reported as temples.
class Dungeons {
 public:
  Dungeons(const ItemTypes& types, std::uint64_t world_seed);

  /// Builds one or none, and reports its rooms.
  void place(Chunk& chunk, const Land& land, Random& random) const;

 private:
  const DungeonStyle& style_in(ContentId rock) const;

  DungeonStyle cobble_, sandstone_, desert_;
  ContentId sandstone_rock_, bedrock_;
  Noise damp_;
};

}  // namespace loam
