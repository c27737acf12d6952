// Villages. Now and then a new chunk with gently rolling ground, far from every other village, gets one.
// Their layout is in plan.h, their building in construction.h, and the kinds of building in buildings.h.
#pragma once

#include "builtin/game/services.h"
#include "games/default/files/villages/construction.h"
#include "games/default/files/villages/plan.h"

namespace loam {

class Default;

class Villages : Services {
 public:
  /// Seconds on the wall clock between two villages, and before the first.
  static constexpr int min_timer = 120;
  static constexpr int min_dist_villages = 200;
  static constexpr int max_height_difference = 16;
  static constexpr int half_map_chunk_size = chunk_size / 2;

  Villages(Builtin& builtin, const Default&);

  /// How much the ground varies in the middle of the chunk. Too much where it is flat, or outside the chunk;
  /// nothing without a height map.
  static std::optional<int> evaluate_heightmap(const ChunkReport& chunk);
  bool check_distance_other_villages(NodePos chunk_centre) const;
  /// Plans a village and records its centre. False when the middle of the chunk has no surface.
  bool create_site_plan(const Box& chunk);

  void save() const;
  std::vector<NodePos> load() const;

  VillagePlanner planner{builtin};
  VillageBuilder builder{builtin};
  /// Their centres.
  std::vector<NodePos> villages_in_world = load();
  std::int64_t last_village = engine.clock.wall_time();

 private:
  bool is_village_site(const ChunkReport& chunk);
  void prepare_site(const Box& chunk);
  void found_village(const Box& chunk);
  std::optional<VillageSurface> find_centre(const Box& chunk) const;

  int sites_awaiting_land_ = 0;
};

}  // namespace loam
