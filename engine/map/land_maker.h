#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/map/block_store.h"
#include "engine/map/chunk.h"
#include "engine/map/light.h"

namespace loam {

/// Turns the generator's chunks into lit blocks. Only blocks that do not exist are taken from a chunk.
class LandMaker {
 public:
  LandMaker(ChunkSource& generator, BlockStore& store, Light& light)
      : generator_(generator), store_(store), light_(light) {}

  /// Hears of each chunk, and of the blocks that were taken from it, once they are lit.
  std::function<void(const ChunkReport&, std::span<Block* const>)> on_generated;

  /// Loads the block if it is stored, and gives whether it has yet to be generated.
  bool is_missing(BlockPos pos);
  /// Null for a block that is damaged or off the map.
  Block* load_or_generate(BlockPos pos);

 private:
  void generate(const Box& box);
  std::unique_ptr<Block> cut_out(BlockPos pos) const;
  BlockColumns sunlit_columns(BlockPos pos) const;

  ChunkSource& generator_;
  BlockStore& store_;
  Light& light_;
  Chunk chunk_;
};

}  // namespace loam
