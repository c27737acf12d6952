/*
 * Picks a site and a kind for each building of a village and leaves the result in village_info,
 * without changing the map. plan_around resets the state, puts the town hall down and then walks
 * rings of growing radius, where plan_ring looks for ground and pick_next_building chooses what
 * fits there. The walk ends once the target is reached or the rings run out, so a plan can hold
 * fewer buildings than number_of_buildings.
 */
#include "games/default/files/villages/plan.h"

namespace loam {
namespace {

constexpr int min_buildings = 10, max_buildings = 25;
constexpr int max_rings = 20;
constexpr int min_ring_gap = 2, max_ring_gap = 5;
constexpr int degrees_between_sites = 15;
/// The search for a site begins this far above the centre.
constexpr int site_search_height = 50;
constexpr const BuildingKind& townhall = schematic_table.front();

template <typename List>
List shuffle(List list, Random& random) {
  const int last = static_cast<int>(list.size()) - 1;
  for (int i = last; i >= 0; --i) std::swap(list[i], list[random.range(0, last)]);
  return list;
}

}  // namespace

Box VillagePlanner::land_needed(NodePos centre) {
  // The first ring lies at the hall's hsize, so the twentieth has had nineteen gaps added, at most
  // 95 nodes.
  constexpr int widest_ring = townhall.hsize + (max_rings - 1) * max_ring_gap;
  constexpr int widest_on_ring = 7;
  // Enough for the foundations of a building well down the slope.
  constexpr int depth = 36;
  return {centre - NodePos{widest_ring, depth, widest_ring},
          centre + NodePos{widest_ring + widest_on_ring, site_search_height, widest_ring + widest_on_ring}};
}

void VillagePlanner::initialize_village_info() {
  village_info.clear();
  count_buildings_.clear();
  number_of_buildings = random.range(min_buildings, max_buildings);
}

void VillagePlanner::plan_around(const VillageSurface& centre) {
  initialize_village_info();
  // The hall bypasses pick_next_building, so it takes up no quota of its kind, though
  // check_distance does count it.
  add(townhall, centre);
  int radius = townhall.hsize;
  for (int ring = 0; ring < max_rings && !is_complete(); ++ring) {
    plan_ring(centre.pos, radius);
    radius += random.range(min_ring_gap, max_ring_gap);
  }
}

void VillagePlanner::plan_ring(NodePos centre, int radius) {
  for (int degrees = 0; degrees <= 360 && !is_complete(); degrees += degrees_between_sites) {
    const double angle = degrees * pi / 180;
    const Vec3 offset{radius * std::cos(angle), site_search_height, radius * std::sin(angle)};
    const std::optional<VillageSurface> site = find_surface(map, round_to_node(centre.centre() + offset));
    // The ring does not go on beyond water or rock.
    if (!site) return;
    if (const BuildingKind* kind = pick_next_building(site->pos)) add(*kind, *site);
  }
}

void VillagePlanner::add(const BuildingKind& kind, const VillageSurface& site) {
  village_info.push_back({&kind, site.pos, static_cast<Rotation>(random.range(0, 3)), site.material});
}

const BuildingKind* VillagePlanner::pick_next_building(NodePos pos) {
  std::vector<const BuildingKind*> kinds;
  for (const BuildingKind& kind : schematic_table) kinds.push_back(&kind);
  for (kinds = shuffle(std::move(kinds), random); !kinds.empty(); kinds.pop_back()) {
    const BuildingKind* kind = kinds.back();
    int& count = count_buildings_[kind->name];
    // The quota grows with the target: a max_num of 0.1 in a village of 25 would give 2.5, so
    // counts 0, 1 and 2 pass and the third building is the last.
    if (count < kind->max_num * number_of_buildings && check_distance(pos, kind->hsize)) {
      ++count;
      return kind;
    }
  }
  return nullptr;
}

bool VillagePlanner::check_distance(NodePos pos, int hsize) const {
  return std::all_of(village_info.begin(), village_info.end(), [&](const PlannedBuilding& other) {
    // The larger hsize decides, so a kind of 5 beside one of 12 must keep 12 away. Height does not
    // count.
    return level_distance(pos, other.pos) >= std::max(hsize, other.kind->hsize);
  });
}

}  // namespace loam
