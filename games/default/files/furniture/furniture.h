// Chairs, benches and three sizes of table in every wood. A right click on a seat sits the player down.
#pragma once

#include "builtin/game/services.h"
#include "games/default/files/player_api/player_api.h"

namespace loam {

class KeshFurniture : Services {
 public:
  KeshFurniture(Builtin& builtin, PlayerApi& player_api);

  /// Nothing for a wood that is not registered.
  void register_furniture(std::string_view wood, std::string_view description, const std::string& texture);
  /// A player who is sitting, lying or riding gets off instead.
  void sit(std::string_view name, NodePos pos);

 private:
  void stand_up_to_move(Player player);

  PlayerApi& player_api_;
};

}  // namespace loam
