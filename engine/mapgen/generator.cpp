/*
 * Runs the stages that turn a chunk of air into land, and looks for a place to spawn. The
 * constructor builds terrain, biomes, caves and rules from one seed and notes how far decorations
 * reach. That reach sets the margin of relief taken around each box, and the height above which a
 * chunk is left as it came. The spawn search uses the same relief, cave and decoration code on an
 * area of three nodes, without making a chunk.
 */
#include "engine/mapgen/generator.h"

#include <algorithm>

#include "engine/mapgen/lava_lakes.h"
#include "engine/mapgen/v6_country.h"

namespace loam {
namespace {

/// The search for a spawn goes outward in square rings.
constexpr int spawn_rings = 250, spawn_spacing = 16;
/// Above the beaches, below the mountains.
constexpr HeightRange spawn_heights{sea_level + 5, sea_level + 30};

// Ground below the chunk is noted as `-map_limit` and ground above it as `map_limit`. Entries run
// x fastest, and the height map must already have its full size.
void survey(Chunk& chunk, const Land& land) {
  const Box box = chunk.report.box;
  std::size_t index = 0;
  for_each_column(box, [&](NodePos pos) {
    const LandColumn& column = land.column(pos);
    const int ground = column.ground();
    chunk.report.heightmap[index] = ground < box.min.y ? -map_limit : ground > box.max.y ? map_limit : ground;
    chunk.sunlit[index++] = column.surface() <= box.max.y;
  });
}

}  // namespace

Mapgen::Generator::Generator(const Mapgen& mapgen, const ItemTypes& types)
    : types_(types),
      seed_(mapgen.seed()),
      terrain_(mapgen.kind() == GeneratorKind::v6 ? make_v6_terrain(seed_) : make_v7_terrain(seed_)),
      biomes_(mapgen.kind() == GeneratorKind::v6 ? v6_countries() : mapgen.biomes(), types),
      caves_(seed_),
      dungeons_(types, seed_) {
  for (const OreDef& def : mapgen.ores()) ores_.emplace_back(def, types, seed_);
  if (mapgen.kind() == GeneratorKind::v6) add_decorations(v6_plants());
  add_decorations(mapgen.decorations());
}

void Mapgen::Generator::add_decorations(const std::vector<DecorationDef>& defs) {
  for (const DecorationDef& def : defs) {
    // The count so far serves as the number, so the built-in plants and the game's decorations get
    // different ones. Changing the order of definitions changes where things grow.
    decorations_.emplace_back(def, static_cast<int>(decorations_.size()), biomes_, types_, seed_);
    reach_ = std::max(reach_, decorations_.back().reach());
    // The extra node is for dust on top: a decoration that rises 7 above its ground needs 8.
    headroom_ = std::max(headroom_, decorations_.back().height() + 1);
  }
}

void Mapgen::Generator::generate(Chunk& chunk) const {
  const Box box = chunk.report.box;
  chunk.report.heightmap.assign(chunk_size * chunk_size, -map_limit);
  const ReliefMap relief = relief_around(box);
  // Leaves early with the height map already set to "below", which is right for a chunk in the
  // sky.
  if (box.min.y > relief.ceiling() + headroom_) return;

  chunk.uniform.reset();
  if (chunk.nodes.box() != box) chunk.nodes = VoxelArea(box);
  const Land land(relief, biomes_);
  Random random(chunk.report.seed);
  survey(chunk, land);
  land.fill(chunk.nodes);
  caves_.carve(chunk.nodes, land);
  place_lava_lakes(chunk.nodes, land, types_.node("mapgen_lava_source"), random);
  // Draws of their own, so that a new ore rule moves no dungeon.
  Random dungeon_random(random.next());
  // Ores come before dungeons, whose sandstone walls they would otherwise eat into.
  for (const OreRule& ore : ores_) ore.place(chunk.nodes, random);
  dungeons_.place(chunk, land, dungeon_random);
  decorate(chunk.nodes, land);
}

ReliefMap Mapgen::Generator::relief_around(const Box& box) const {
  // One column more than the reach, because a decoration at the very edge also looks at the nodes
  // around its ground.
  const NodePos margin{reach_ + 1, 0, reach_ + 1};
  return {*terrain_, {box.min - margin, box.max + margin}};
}

void Mapgen::Generator::decorate(VoxelArea& area, const Land& land) const {
  // Order counts: a column sees what earlier decorations put in the area, and dust comes last so
  // that it can lie on them.
  for (const Decoration& decoration : decorations_) decoration.place({area, land, caves_});
  land.sprinkle_dust(area, types_);
}

NodePos Mapgen::Generator::find_spawn() const {
  for (int ring = 0; ring < spawn_rings; ++ring) {
    for (int x = -ring; x <= ring; ++x) {
      // Visits just the rim of the ring. For ring 2, x of -2 and 2 take every z, while those
      // between take z of -2 and 2. Ring 0 steps by 1, as a step of 0 would never end.
      for (int z = -ring; z <= ring; z += std::abs(x) == ring ? 1 : 2 * ring) {
        if (const auto pos = standing_room(x * spawn_spacing, z * spawn_spacing)) return *pos;
      }
    }
  }
  // No ring offered a place, so the spawn is in the air over the origin, above anything that grows
  // there.
  return {0, relief_around({}).ceiling() + headroom_, 0};
}

std::optional<NodePos> Mapgen::Generator::standing_room(int x, int z) const {
  const Relief relief = terrain_->at(x, z);
  const NodePos ground{x, relief.ground(), z};
  // The cheap tests come first, since most of the work lies in the relief and decorations below.
  if (!spawn_heights.contains(ground.y)) return std::nullopt;
  if (biomes_.column(relief).biome().dust != ContentId::air) return std::nullopt;

  VoxelArea body({ground, ground.above(2)});
  const Land land(relief_around(body.box()), biomes_);
  // So small an area does not meet the lattice that `carve` needs, so the one ground node is asked
  // about instead.
  if (caves_.carved(ground, land) == ContentId::air) return std::nullopt;
  land.fill(body);
  decorate(body, land);
  if (!body[ground.above()].is_air() || !body[ground.above(2)].is_air()) return std::nullopt;
  return ground.above();
}

}  // namespace loam
