/*
 * Builds the list that DungeonLoot starts out with, one row for each entry, with the fields in the
 * order of LootEntry. Fields left off the end of a row take their defaults: a single item, the
 * default heights and every dungeon type.
 */
#include "games/default/files/dungeon_loot/loot_table.h"

namespace loam {

// The chance is not a weight: eligible rows are equally likely to be sampled, and draw_stacks
// tests the chance afterwards. An entry has one height range for all its types, so water needs two
// rows. A normal dungeon at height -10 may hold lava but not water.
std::vector<LootEntry> standard_loot() {
  using enum DungeonType;
  using Count = LootEntry::Count;
  // Empty, which draw_stacks reads as an amount of one. It only fills the place before the later
  // fields.
  constexpr std::optional<Count> one;
  constexpr HeightRange anywhere;
  // clang-format off
  return {
      {"bucket:bucket_empty",     0.55},
      {"bucket:bucket_water",     0.45, one,          anywhere,   {sandstone, desert}},
      {"bucket:bucket_water",     0.45, one,          {0, 256},   {normal}},
      {"bucket:bucket_lava",      0.45, one,          {-64, -1},  {normal}},
      {"default:stick",           0.6,  Count{3, 6}},
      {"default:flint",           0.4,  Count{1, 3}},
      {"vessels:glass_bottle",    0.35, Count{1, 4}},
      {"farming:string",          0.5,  Count{1, 8}},
      {"farming:wheat",           0.5,  Count{2, 5}},
      {"default:apple",           0.4,  Count{1, 4}},
      {"default:cactus",          0.4,  Count{1, 4},  anywhere,   {sandstone, desert}},
      {"default:sapling",         0.5,  Count{1, 2}},
      {"default:pine_sapling",    0.5,  Count{1, 2}},
      {"default:junglesapling",   0.5,  Count{1, 2}},
      {"default:acacia_sapling",  0.5,  Count{1, 2}},
      {"default:coal_lump",       0.9,  Count{1, 12}},
      {"default:gold_ingot",      0.5},
      {"default:steel_ingot",     0.4,  Count{1, 6}},
      {"default:diamond",         0.15, Count{1, 2}},
      {"default:emerald",         0.1,  Count{1, 2}},
      {"default:sword_steel",     0.6},
      {"default:sword_gold",      0.3},
      {"default:sword_diamond",   0.05},
      {"default:pick_steel",      0.3},
      {"default:pick_gold",       0.2},
      {"default:pick_diamond",    0.05},
      {"default:shovel_steel",    0.3},
      {"default:shovel_gold",     0.2},
      {"default:shovel_diamond",  0.05},
      {"default:axe_steel",       0.4},
      {"default:axe_gold",        0.2},
      {"default:axe_diamond",     0.05},
      {"default:sand",            0.8,  Count{4, 32}, {-64, 256}, {normal}},
      {"default:sandstonesmooth", 0.8,  Count{4, 32}, {-64, 256}, {sandstone}},
      {"default:mossycobble",     0.8,  Count{4, 32}, anywhere,   {desert}},
      {"default:dirt",            0.6,  Count{2, 16}, {-64, 256}},
      {"default:obsidian",        0.25, Count{1, 3},  {-512, -64}},
  };
  // clang-format on
}

}  // namespace loam
