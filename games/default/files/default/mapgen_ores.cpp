/*
 * Registers what the generators put into the rock. Blobs are large pockets of soft ground shaped
 * by a noise, veins are small clusters of ore in stone, and bedrock is an ore so dense that it
 * forms a floor. The order of registration counts, since each ore replaces only its host nodes and
 * so depends on what the earlier ones left.
 */
#include "games/default/files/default/mapgen.h"

namespace loam {
namespace {

// A scarcity is the number of nodes for each cluster. `cubed(8)` is 512, one cluster for every
// cube of 8 nodes a side.
constexpr int cubed(int edge) { return edge * edge * edge; }

struct Blob {
  std::string ore;
  HeightRange heights;
  int seed;
  // The nodes a blob may replace.
  std::vector<std::string> hosts;
};

struct Vein {
  std::string_view ore;
  // `size` is the edge of the cluster's cube and `ores` how many of its nodes turn to ore, on
  // average: 9 of 27 for the upper coal.
  int scarcity, ores, size;
  HeightRange heights;
};

// clang-format off
/// Clay comes before sand, so that the sand in the rock holds none.
const Blob blobs[] = {
    {"default:clay",    {-15, 0},         -316,  {"default:sand"}},
    {"default:sand",    {-31, 4},         2316,  {"default:stone", "default:sandstone"}},
    {"default:redsand", {-24, 6},         2316,  {"default:stone", "default:redsandstone"}},
    {"default:dirt",    {-31, map_limit}, 17676, {"default:stone", "default:sandstone"}},
    {"default:gravel",  {-60, map_limit}, 766,   {"default:stone"}},
};

// Rows of one ore add up. Diamond has 4 / 10000 + 2 / 5000 = 0.0008 ores for each node from -59 to
// -48, and the third row adds another 0.0008 from -55 to -52.
constexpr Vein veins[] = {
    {"default:stone_with_coal",      cubed(8),  9,  3, {0, map_limit}},
    {"default:stone_with_coal",      cubed(24), 27, 6, {-64, 0}},
    {"default:stone_with_iron",      830,       5,  3, {-59, -10}},
    {"default:stone_with_iron",      1660,      3,  2, {-9, 0}},
    {"default:stone_with_gold",      cubed(13), 5,  3, {-24, -18}},
    {"default:stone_with_gold",      cubed(15), 3,  2, {-48, -24}},
    {"default:stone_with_gold",      cubed(13), 5,  3, {-64, -48}},
    {"default:stone_with_diamond",   10000,     4,  3, {-59, -48}},
    {"default:stone_with_diamond",   5000,      2,  2, {-59, -48}},
    {"default:stone_with_diamond",   10000,     8,  3, {-55, -52}},
    {"default:stone_with_bluestone", 10000,     5,  3, {-59, -48}},
    {"default:stone_with_bluestone", 10000,     10, 4, {-59, -48}},
    {"default:stone_with_emerald",   10000,     1,  2, {-59, -35}},
    {"default:stone_with_emerald",   50000,     3,  2, {-59, -35}},
    {"default:stone_with_lapis",     10000,     7,  4, {-50, -46}},
    {"default:stone_with_lapis",     10000,     5,  4, {-59, -50}},
    {"default:glowstone",            50000,     10, 5, {-59, 0}},
};
// clang-format on

}  // namespace

void DefaultMapgen::register_bedrock() {
  // With a scarcity of 1 there is a cluster for every node. They overlap so much that hardly a gap
  // remains.
  builtin.register_ore({
      .ore = "default:bedrock",
      .hosts = {"default:stone", "default:sand", "default:water_source", "default:lava_source", "air"},
      .scarcity = 1,
      .ores_per_cluster = 5,
      .cluster_size = 2,
      .heights = {-66, -64},
  });
}

void DefaultMapgen::register_ores() {
  // Blobs go first. Veins replace only stone, so they stay out of the dirt and gravel. The other
  // way round, ore would end up stuck inside the blobs.
  for (const Blob& blob : blobs) {
    builtin.register_ore({
        .kind = OreKind::blob,
        .ore = blob.ore,
        .hosts = blob.hosts,
        .scarcity = cubed(16),
        .cluster_size = 5,
        .heights = blob.heights,
        .noise =
            {.offset = 0.5, .scale = 0.2, .spread = 5, .seed = blob.seed, .octaves = 1, .persistence = 0},
    });
  }
  for (const Vein& vein : veins) {
    builtin.register_ore({
        .ore = std::string(vein.ore),
        .hosts = {"default:stone"},
        .scarcity = vein.scarcity,
        .ores_per_cluster = vein.ores,
        .cluster_size = vein.size,
        .heights = vein.heights,
    });
  }
}

}  // namespace loam
