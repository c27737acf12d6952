// The item magnet: loose items near a living player fly into the inventory.
#pragma once

#include "builtin/game/services.h"

namespace loam {

class Drops : Services {
 public:
  explicit Drops(Builtin& builtin);

  void collect_items(Player player);

 private:
  void pull(Player player, ObjectRef item, Vec3 point);

  /// The ids of the items that are on their way to a player.
  std::set<int> pulled_;
};

}  // namespace loam
