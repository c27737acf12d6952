// Removes what the game no longer knows: such items from a joining player, such nodes and entities from
// around the players.
#pragma once

#include "builtin/game/services.h"

namespace loam {

class Cleaner : Services {
 public:
  explicit Cleaner(Builtin& builtin);

  /// The scan points around a player lie whole nodes from the player's exact position. The pass ends, for
  /// every player, at the first of them that is off the map.
  void run_pass();

 private:
  void schedule_pass();
  void clean_inventory(Player player) const;
  std::optional<NodePos> first_offset_off_the_map(Vec3 centre) const;
  /// Both clean at the offsets that come before `end`, in the order in which a box is walked.
  void clean_nodes(Vec3 centre, NodePos end);
  void clean_entities(Vec3 centre, NodePos end);

  const Box offsets_ = Box::around({}, engine.is_phone() ? NodePos{4, 2, 4} : NodePos{8, 4, 8});
  const double interval_ = engine.is_phone() ? 3 : 2;
};

}  // namespace loam
