/*
 * Scatters decorations over the land, as columns of a node or as whole structures. The constructor
 * looks up the names and turns a structure all four ways. After that, `place` walks the squares
 * from which something could reach the area, draws spots in them, tests the ground there and
 * writes what falls inside the area. Draws are seeded from positions and made before anything is
 * clipped, so areas that share a structure agree on it.
 */
#include "engine/mapgen/decorations.h"

#include <algorithm>

#include "engine/mapgen/draws.h"

namespace loam {
namespace {

// The cell that goes on the ground node. A centred width of 5 gives 2; an `offset_y` of 1 gives
// -1, which puts the lowest layer one node above the ground node.
NodePos pivot_of(const DecorationDef& def) {
  const NodePos size = def.structure->size();
  return {def.centring == Centring::none ? 0 : size.x / 2, -def.offset_y,
          def.centring == Centring::x_and_z ? size.z / 2 : 0};
}

Box extent_of(const DecorationDef& def) {
  if (!def.structure) return {{0, 1, 0}, {0, std::max(def.height, def.height_max), 0}};
  const Box box = Box{{}, def.structure->size() - NodePos{1, 1, 1}}.moved(-pivot_of(def));
  // Quarter turns swap the sides, so the longest of the four serves for all. A width of 4 with its
  // pivot at 2 runs from -2 to 1 and counts as 2.
  const int reach = std::max({-box.min.x, box.max.x, -box.min.z, box.max.z});
  return {{-reach, box.min.y, -reach}, {reach, box.max.y, reach}};
}

}  // namespace

Decoration::Decoration(const DecorationDef& def, int number, const Biomes& biomes, const ItemTypes& types,
                       std::uint64_t world_seed)
    : def_(def),
      seed_(mix_seed(world_seed, number)),
      ground_(&types.node_set(def.ground)),
      neighbours_(&types.node_set(def.neighbours)),
      extent_(extent_of(def)) {
  if (def.noise) density_.emplace(*def.noise, world_seed);
  for (const Biome& biome : biomes.all()) {
    // `suits` compares these addresses with those of the land's columns, so the biomes must
    // outlive the decoration and stay in place.
    if (std::count(def.biomes.begin(), def.biomes.end(), biome.name) > 0) biomes_.push_back(&biome);
  }
  if (!def.structure) {
    node_ = types.node(def.node, def.param2);
    return;
  }
  for (int quarters = 0; quarters < 4; ++quarters) {
    cells_[quarters] = def.structure->cells(types, quarters, pivot_of(def));
  }
}

void Decoration::place(const DecoratedArea& area) const {
  // The ground nodes whose decoration could touch the area. For columns up to 4 high and an area
  // from y 0 to 79, they run from -4 to 78.
  Box sites{area.nodes.box().min - extent_.max, area.nodes.box().max - extent_.min};
  sites.min.y = std::max(sites.min.y, def_.heights.min);
  sites.max.y = std::min(sites.max.y, def_.heights.max);
  if (sites.empty()) return;

  // Every chunk meets the squares in the same order, so two trees that overlap do so alike in each.
  const int side = def_.square_side;
  const NodePos grid = chunk_around(sites.min).min;
  // Steps back to the corner of the square that holds the first site: with a side of 16, a grid
  // line at 0 and a first site at 20, it starts at 16.
  for (int z = sites.min.z - (sites.min.z - grid.z) % side; z <= sites.max.z; z += side) {
    for (int x = sites.min.x - (sites.min.x - grid.x) % side; x <= sites.max.x; x += side) {
      place_in_square({x, 0, z}, sites, area);
    }
  }
}

void Decoration::place_in_square(NodePos corner, const Box& sites, const DecoratedArea& area) const {
  const int side = def_.square_side;
  const double share = density_ ? density_->at(corner.x + side / 2, corner.z + side / 2) : def_.fill_ratio;
  Random square_random(mix_seed(seed_, corner.key()));
  // A share of 0.01 on a side of 16 makes 2.56, hence 2 or 3 spots.
  for (int left = draw_count(std::min(share, 1.0) * side * side, square_random); left > 0; --left) {
    const int spot = square_random.range(0, side * side - 1);
    NodePos ground{corner.x + spot % side, sites.min.y, corner.z + spot / side};
    // Tests x and z alone, and must come before the lookup below, since the land has no columns
    // beyond its margin.
    if (!sites.contains(ground)) continue;
    ground.y = area.land.column(ground).ground();
    if (!sites.contains(ground) || !suits(ground, area)) continue;
    // Seeded by the position, so the look does not depend on how many spots were used before.
    Random random(mix_seed(~seed_, ground.key()));
    if (def_.structure) {
      build_structure(ground, random, area.nodes);
    } else {
      build_column(ground, random, area.nodes);
    }
  }
}

bool Decoration::suits(NodePos ground, const DecoratedArea& area) const {
  const LandColumn& column = area.land.column(ground);
  // Asks about the names given, not the biomes found: if no biome has any of those names, nothing
  // is placed.
  if (!def_.biomes.empty() && std::count(biomes_.begin(), biomes_.end(), &column.biome()) == 0) return false;
  if (!ground_->contains(look_at(ground, area))) return false;
  if (!def_.structure && !def_.force && look_at(ground.above(), area) != ContentId::air) return false;
  if (def_.neighbours.empty()) return true;

  int found = 0;
  for (const NodePos offset : Box{{-1, 0, -1}, {1, 1, 1}}) {
    if (offset.x != 0 || offset.z != 0) found += neighbours_->contains(look_at(ground + offset, area));
  }
  return found >= def_.min_neighbours;
}

/// A structure goes by the bare land even inside the area: the next chunk must come to the same answer.
ContentId Decoration::look_at(NodePos pos, const DecoratedArea& area) const {
  // A column has no sideways reach, so no other chunk beside this one has to agree, and it can
  // heed what already stands here.
  if (!def_.structure && area.nodes.box().contains(pos)) return area.nodes[pos].id;
  return area.caves.carved(pos, area.land);
}

void Decoration::build_column(NodePos ground, Random& random, VoxelArea& nodes) const {
  const int height = random.range(def_.height, extent_.max.y);
  for (const NodePos pos : Box{ground.above(), ground.above(height)}.intersection(nodes.box())) {
    // An obstacle ends the column, whereas a structure just skips the occupied node.
    if (!def_.force && !nodes[pos].is_air()) return;
    nodes[pos] = node_;
  }
}

void Decoration::build_structure(NodePos ground, Random& random, VoxelArea& nodes) const {
  const int quarters = quarter_turns(def_.rotation, random);
  const std::uint32_t seed = random.next();
  for (const StructureCell& cell : cells_[quarters]) {
    const NodePos pos = ground + cell.offset;
    if (!nodes.box().contains(pos)) continue;
    Node& node = nodes[pos];
    if (!node.is_air() && !cell.force && !def_.force) continue;
    // The noise is scaled to run from 0 to just under 1, so a chance of 1 places the cell every
    // time and 0 never does. It hangs on the position, so clipped cells do not shift the outcome
    // of others.
    if (white_noise(pos, seed) * 0x1p-32 < cell.chance) node = cell.node;
  }
}

}  // namespace loam
