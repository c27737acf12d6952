// Chests in the rooms of new dungeons and temples. Where they stand and what they hold follows from the
// world's seed alone.
#pragma once

#include "builtin/game/services.h"

namespace loam {

enum class DungeonType { normal, sandstone, desert };

struct LootEntry {
  struct Count {
    int least = 1, most = 1;
  };

  std::string name;
  /// That the entry, once sampled, gives anything.
  double chance = 0;
  std::optional<Count> count;
  /// Of the chest.
  HeightRange y;
  /// Every type when empty.
  std::vector<DungeonType> types;
};

struct DungeonRoom {
  struct Wall {
    NodePos pos;
    /// Into the room.
    NodePos facing;
  };

  std::vector<Wall> walls;
  int size_x = 0, size_z = 0;
  DungeonType type = DungeonType::normal;
};

class DungeonLoot : Services {
 public:
  /// For each chunk.
  static constexpr int chests_min = 1, chests_max = 3;
  static constexpr int stacks_per_chest_max = 8;

  explicit DungeonLoot(Builtin& builtin);

  void register_(LootEntry entry) { registered_loot.push_back(std::move(entry)); }
  void register_(std::span<const LootEntry> entries);
  /// The entries that a chest at that height may draw from.
  std::vector<LootEntry> internal_get_loot(int y, DungeonType type) const;

  DungeonRoom find_walls(NodePos centre) const;
  void populate_chest(NodePos pos, Random& draws, DungeonType type);

  std::vector<LootEntry> registered_loot;

 private:
  void furnish(const ChunkReport& chunk);
  void place_chest(const DungeonRoom& room, Random& draws);
  std::vector<ItemStack> draw_stacks(const LootEntry& entry, Random& draws) const;
  std::uint64_t noise3d_integer(NodePos pos) const;

  const Noise noise_ = engine.mapgen.noise({.spread = 1, .seed = 10115, .octaves = 4, .persistence = 0.5});
};

}  // namespace loam
