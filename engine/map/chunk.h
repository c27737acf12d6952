// New land is made a chunk at a time: a cube of 5 x 5 x 5 blocks.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/box.h"
#include "engine/map/voxel_area.h"

namespace loam {

inline constexpr int chunk_size = 80;

/// The chunk at the origin reaches from -32 to 47, so that the sea level lies well inside it.
constexpr Box chunk_around(NodePos pos) {
  const auto start = [](int n) { return n - ((n + 32) % chunk_size + chunk_size) % chunk_size; };
  const NodePos min{start(pos.x), start(pos.y), start(pos.z)};
  return {min, min + NodePos{chunk_size - 1, chunk_size - 1, chunk_size - 1}};
}

/// What the game is told of a new chunk.
struct ChunkReport {
  Box box;
  std::uint64_t seed = 0;
  /// The height of the ground in each column, x fastest. `-map_limit` where the ground lies below the chunk,
  /// `map_limit` where it lies above. Empty when the generator keeps none.
  std::vector<int> heightmap;
  /// The middles of the rooms, on the level of the air above their floors.
  std::vector<NodePos> dungeon_rooms, temple_rooms;
};

struct Chunk {
  ChunkReport report;
  /// Set for a chunk that is one node throughout; `nodes` is then left alone.
  std::optional<Node> uniform;
  /// Covers the chunk. Every `light` is 0: the map works it out.
  VoxelArea nodes;
  /// For each column, x fastest: whether the sun reaches the top of the chunk, going by the terrain alone.
  /// The map uses it while the land above is not loaded.
  std::vector<bool> sunlit;
};

class ChunkSource {
 public:
  virtual ~ChunkSource() = default;
  /// Fills the chunk for `report.box`, from the seed and that position alone. The map hands in the same
  /// object every time, so that its arrays need not be made anew.
  virtual void generate(Chunk& chunk) = 0;
};

}  // namespace loam
