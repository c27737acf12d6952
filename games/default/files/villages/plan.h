#pragma once

#include "builtin/game/services.h"
#include "games/default/files/villages/buildings.h"
#include "games/default/files/villages/surface.h"

namespace loam {

/// Lays a village out: the town hall in the middle, and the other buildings on rings around it.
class VillagePlanner : Services {
 public:
  using Services::Services;

  /// The land that planning and building a village around that centre may touch.
  static Box land_needed(NodePos centre);

  void plan_around(const VillageSurface& centre);
  void initialize_village_info();
  /// Counts the kind as built. Null when none is both under its quota and far enough from the others.
  const BuildingKind* pick_next_building(NodePos pos);
  bool check_distance(NodePos pos, int hsize) const;

  /// The latest plan, town hall first.
  std::vector<PlannedBuilding> village_info;
  /// How many it aims at.
  int number_of_buildings = 0;

 private:
  void plan_ring(NodePos centre, int radius);
  void add(const BuildingKind& kind, const VillageSurface& site);
  bool is_complete() const { return std::ssize(village_info) >= number_of_buildings; }

  std::map<std::string_view, int> count_buildings_;
};

}  // namespace loam
