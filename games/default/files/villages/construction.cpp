/*
 * Turns a finished plan of buildings into nodes. `build` fixes the order: the ground is filled and
 * the space above cleared, then gravel paths are laid on the new surface, then the templates are
 * set on top, and last the furnishings are woken and the chests stocked. Each stage walks the same
 * plan and relies on the one before, so none can be moved freely.
 */
#include "games/default/files/villages/construction.h"

#include "games/default/files/villages/surface.h"
#include "games/default/schematics.h"

namespace loam {
namespace {

constexpr int foundation_depth = 20;
constexpr int min_topsoil = 2, max_topsoil = 4;
/// In heights of the building.
constexpr int cleared_heights = 3;
constexpr double chest_fill_delay = 3;
constexpr std::string_view village_chest = "default:chest";

struct Provisions {
  /// The chance that a chest gets any of them.
  int one_in;
  /// Of each item.
  int least, most;
  std::vector<std::string_view> items;
};

// Apples are in every chest, one to three of them. The second group comes in half of the chests
// and the third in a quarter, and there an item may still be drawn zero times.
const Provisions provisions[] = {
    {1, 1, 3, {"default:apple"}},
    {2, 0, 3, {"farming:bread", "default:steel_ingot"}},
    {4,
     0,
     1,
     {"default:pick_steel", "default:axe_steel", "fire:flint_and_steel", "bucket:bucket_empty",
      "default:sword_steel"}},
};

// The far corner is inclusive, hence the -1. A town hall of 10 by 11 reaches 9 along x and 10
// along z, and a quarter turn swaps the two while the corner stays.
Box footprint(const PlannedBuilding& building) {
  NodePos extent{building.kind->hwidth - 1, 0, building.kind->hdepth - 1};
  if (building.rotat == Rotation::quarter || building.rotat == Rotation::three_quarters)
    std::swap(extent.x, extent.z);
  return {building.pos, building.pos + extent};
}

// On a tie `std::min` keeps the earliest candidate, so a step along x goes before one along z.
NodePos step_towards(NodePos from, NodePos target) {
  return std::min(
      {from + NodePos{1, 0, 0}, from + NodePos{-1, 0, 0}, from + NodePos{0, 0, 1}, from + NodePos{0, 0, -1}},
      [target](NodePos a, NodePos b) { return level_distance(a, target) < level_distance(b, target); });
}

}  // namespace

VillageBuilder::VillageBuilder(Builtin& builtin) : Services(builtin) {
  // Every kind in the table gets its entry here, which `at` in `place_schematics` depends on.
  for (const BuildingKind& kind : schematic_table)
    templates_[kind.name] = load_schematic("villages", kind.mts);
}

void VillageBuilder::build(Plan plan) {
  terraform(plan);
  paths(plan);
  place_schematics(plan);
  initialize_nodes(plan);
}

void VillageBuilder::terraform(Plan plan) {
  for (const PlannedBuilding& building : plan) {
    const Box floor = footprint(building);
    for (const NodePos pos : floor) ground(pos);
    clear({floor.min.above(), floor.max.above(cleared_heights * building.kind->hheight)});
  }
}

// The limit is drawn anew at each depth, but once stone begins it stays. Depths 1 and 2 are always
// dirt, from 5 on it is always stone, and between them the border is ragged. The node at `pos`
// itself is left alone.
void VillageBuilder::ground(NodePos pos) {
  Node material = dirt_;
  for (int depth = 1; depth <= foundation_depth; ++depth) {
    if (depth > random.range(min_topsoil, max_topsoil)) material = stone_;
    map.swap(pos.below(depth), material);
  }
}

void VillageBuilder::clear(const Box& space) {
  for (const NodePos pos : space) {
    if (!map.get_loading(pos).is_air()) map.swap(pos, Node{});
  }
}

// One walker goes from corner to corner in the order of the plan. Where no surface is found, the
// path has a gap and the walk goes on.
void VillageBuilder::paths(Plan plan) {
  if (plan.empty()) return;
  const Node gravel = types.node("default:gravel");
  NodePos walker = plan.front().pos;
  for (const PlannedBuilding& building : plan.subspan(1)) {
    do {
      walker = step_towards(walker, building.pos);
      if (const auto surface = find_surface(map, walker)) map.swap(surface->pos, gravel);
    } while (level_distance(walker, building.pos) > 1);
  }
}

void VillageBuilder::place_schematics(Plan plan) {
  for (const PlannedBuilding& building : plan) {
    const std::string_view walls = random.pick(wallmaterial);
    // A copy, so that the replacements do not reach the stored template. Junglewood is replaced
    // last and therefore also catches walls for which junglewood was picked.
    Structure structure = templates_.at(building.kind->name);
    if (building.kind->rplc) structure = structure.with_replaced("default:cobble", walls);
    structure = structure.with_replaced("default:dirt_with_grass", building.surface_mat)
                    .with_replaced("default:junglewood", "villages:junglewood");
    place_structure(map, random, structure,
                    {.corner = building.pos, .rotation = building.rotat, .force = true});
  }
}

void VillageBuilder::initialize_nodes(Plan plan) {
  for (const PlannedBuilding& building : plan) {
    // One row and column more than the unturned building, which covers the turned town hall too.
    const BuildingKind& kind = *building.kind;
    const Box space{building.pos.above(), building.pos + NodePos{kind.hwidth, kind.hheight, kind.hdepth}};
    for (const NodePos pos : map.find_in(space, furnishings_)) {
      // A chest may have become half of a large one since it was found.
      const NodeDef& def = map.def_at(pos);
      if (def.on_construct) def.on_construct(pos);
      if (def.name == village_chest) builtin.after(chest_fill_delay, [this, pos] { fill_chest(pos); });
    }
  }
}

// Runs seconds after the building was placed, so it reads the node again, and constructs a chest
// whose inventory has no slots yet. Items that are not registered are skipped.
void VillageBuilder::fill_chest(NodePos pos) {
  const NodeDef& def = types.def(map.get_loading(pos));
  const Inventory chest = map.inventory(pos);
  if (def.name == village_chest && chest.size("main") == 0) def.on_construct(pos);

  for (const Provisions& group : provisions) {
    if (!random.one_in(group.one_in)) continue;
    for (const std::string_view item : group.items) {
      const int count = random.range(group.least, group.most);
      if (count > 0 && types.find(item)) chest.add("main", types.stack(item, count));
    }
  }
}

}  // namespace loam
