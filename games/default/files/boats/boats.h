// The boat: put on water, boarded by a right click, steered with the movement keys, picked up by a punch.
#pragma once

#include "builtin/game/services.h"
#include "games/default/files/creative/creative.h"
#include "games/default/files/player_api/player_api.h"

namespace loam {

/// The name of both the item and the entity.
inline constexpr const char* boat_name = "boats:boat";

class Boats : Services {
 public:
  Boats(Builtin& builtin, Creative& creative, PlayerApi& player_api);

  bool is_water(NodePos pos) const { return water_.contains(map.get(pos)); }

 private:
  NewWielded launch(Use use);

  Creative& creative_;
  const NodeSet& water_ = types.node_set({"group:water"});
};

}  // namespace loam
