// Cobblestone walls with a node type for every shape, which is picked anew whenever a neighbour comes or
// goes.
#pragma once

#include "builtin/game/services.h"

namespace loam {

class Wallet : Services {
 public:
  explicit Wallet(Builtin& builtin);

  /// Nothing happens where there is no such wall.
  void update_wall(NodePos pos);
  /// The walls beside the position and below it.
  void update_wall_global(NodePos pos);

 private:
  struct Family;
  void register_family(const Family& family);
};

}  // namespace loam
