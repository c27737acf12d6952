/*
 * Decides which newly generated chunks get a village and carries a chosen one through to the
 * finished buildings. The generation callback filters chunks with is_village_site; a chosen one
 * waits two seconds, then prepare_site loads the land around it, and found_village plans and
 * builds. villages_in_world, kept in storage, holds villages apart in space, last_village holds
 * them apart in time, and sites_awaiting_land_ stops new choices while land is being loaded.
 */
#include "games/default/files/villages/villages.h"

#include "games/default/files/default/sounds.h"

namespace loam {
namespace {

constexpr int chunks_per_site = 2;
constexpr double planning_delay = 2;
constexpr std::string_view villages_module = "villages", centres_key = "villages_in_world";

}  // namespace

Villages::Villages(Builtin& builtin, const Default&) : Services(builtin) {
  builtin.register_node("villages:junglewood", {
                                                   .groups = {{"choppy", 2},
                                                              {"oddly_breakable_by_hand", 2},
                                                              {"flammable", 2},
                                                              {"wood", 1},
                                                              {"not_in_creative_inventory", 1}},
                                                   .tiles = {"default_junglewood.png"},
                                                   .paramtype2 = ParamType2::facedir,
                                                   .place_param2 = 0,
                                                   .is_ground_content = false,
                                                   .drop = "default:junglewood",
                                                   .sounds = node_sound_wood_defaults(),
                                               });
  builtin.register_on_generated([this](const ChunkReport& chunk) {
    if (is_village_site(chunk))
      this->builtin.after(planning_delay, [this, box = chunk.box] { prepare_site(box); });
  });
}

bool Villages::is_village_site(const ChunkReport& chunk) {
  // The land that is made for one village must not start the next.
  if (sites_awaiting_land_ > 0) return false;
  if (!random.one_in(chunks_per_site) || engine.clock.wall_time() - last_village < min_timer) return false;
  if (chunk.box.max.y < 0) return false;
  if (!check_distance_other_villages(chunk.box.max - NodePos{1, 1, 1} * half_map_chunk_size)) return false;
  const std::optional<int> spread = evaluate_heightmap(chunk);
  return spread && *spread <= max_height_difference;
}

bool Villages::check_distance_other_villages(NodePos chunk_centre) const {
  return std::all_of(villages_in_world.begin(), villages_in_world.end(), [&](NodePos village) {
    return distance(village.centre(), chunk_centre.centre()) >= min_dist_villages;
  });
}

std::optional<int> Villages::evaluate_heightmap(const ChunkReport& chunk) {
  // A quarter is left off at each edge, so only the middle half of the chunk counts in both
  // directions. unusable is 17, one above the limit, which makes is_village_site refuse the chunk.
  constexpr int margin = chunk_size / 4, unusable = max_height_difference + 1;
  int lowest = map_limit, highest = -map_limit;
  for (int z = margin; z < chunk_size - margin; ++z) {
    for (int x = margin; x < chunk_size - margin; ++x) {
      const std::size_t column = z * chunk_size + x;
      if (column >= chunk.heightmap.size()) return {};
      const int height = chunk.heightmap[column];
      // A height at either limit stands for no ground within the chunk, and one such column rules
      // the whole chunk out.
      if (std::abs(height) == map_limit) return unusable;
      lowest = std::min(lowest, height);
      highest = std::max(highest, height);
    }
  }
  // Heights from 4 to 12 give 8 and pass; from 4 to 5 they give 1, which counts as flat and
  // becomes 17.
  return highest - lowest <= 1 ? unusable : highest - lowest;
}

std::optional<VillageSurface> Villages::find_centre(const Box& chunk) const {
  return find_surface(map, chunk.max - NodePos{half_map_chunk_size, 0, half_map_chunk_size});
}

// Surface searches give up where nothing is loaded, and a village reaches well beyond its chunk.
void Villages::prepare_site(const Box& chunk) {
  const std::optional<VillageSurface> centre = find_centre(chunk);
  if (!centre) return;
  const Box land = VillagePlanner::land_needed(centre->pos);
  // Raised before the request, so that chunks generated for this land are already turned away.
  ++sites_awaiting_land_;
  map.emerge(land, [this, chunk, land](BlockPos, std::int64_t remaining) {
    // This runs for each block; only the call with none remaining goes on.
    if (remaining > 0) return;
    builtin.after(0, [this, chunk, land] {
      // On a busy server the first of the land may have been let go again.
      map.emerge_now(land);
      map.emerge_now(chunk);
      // Lowered only after both emerge_now calls, since they may generate chunks too.
      --sites_awaiting_land_;
      found_village(chunk);
    });
  });
}

void Villages::found_village(const Box& chunk) {
  if (!create_site_plan(chunk)) return;
  // A site without a surface leaves the timer alone, so it does not hold back the next chunk.
  last_village = engine.clock.wall_time();
  builder.build(planner.village_info);
}

bool Villages::create_site_plan(const Box& chunk) {
  // The ground may have changed while the land was loading, so the centre is searched for again
  // here.
  const std::optional<VillageSurface> centre = find_centre(chunk);
  if (!centre) return false;
  villages_in_world.push_back(centre->pos);
  save();
  planner.plan_around(*centre);
  return true;
}

void Villages::save() const {
  engine.storage.set(villages_module, centres_key,
                     serialize(Value::list({villages_in_world.begin(), villages_in_world.end()})));
}

std::vector<NodePos> Villages::load() const {
  const Value saved =
      deserialize(engine.storage.get(villages_module, centres_key).value_or("")).value_or(Value());
  std::vector<NodePos> centres;
  for (const Value& item : saved.items()) {
    // Entries that are not positions are dropped.
    if (const std::optional<NodePos> centre = item.node_pos()) centres.push_back(*centre);
  }
  return centres;
}

}  // namespace loam
