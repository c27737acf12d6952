#pragma once

#include "builtin/game/services.h"
#include "games/default/files/villages/buildings.h"

namespace loam {

/// Turns a plan into a village.
class VillageBuilder : Services {
 public:
  using Plan = std::span<const PlannedBuilding>;

  explicit VillageBuilder(Builtin& builtin);

  /// The next four, in their order.
  void build(Plan plan);
  /// Solid ground below each building, and nothing above it.
  void terraform(Plan plan);
  /// One chain of gravel from corner to corner.
  void paths(Plan plan);
  void place_schematics(Plan plan);
  /// Sets up the furnaces, chests and bookshelves. The chests are filled a little later.
  void initialize_nodes(Plan plan);

  /// Lays the foundation below a position in the ground.
  void ground(NodePos pos);
  void fill_chest(NodePos pos);

 private:
  void clear(const Box& space);

  std::map<std::string_view, Structure> templates_;
  const NodeSet& furnishings_ = types.node_set({"default:furnace", "default:chest", "default:bookshelf"});
  const Node dirt_ = types.node("default:dirt"), stone_ = types.node("default:stone");
};

}  // namespace loam
