// Walls of one node type each, which the engine joins to their neighbours.
#pragma once

#include "builtin/game/services.h"

namespace loam {

class Walls : Services {
 public:
  explicit Walls(Builtin& builtin);

  /// Registers the node and its recipe.
  void register_(const std::string& name, std::string description, std::vector<Tile> textures,
                 const std::string& material, NodeSounds sounds);
};

}  // namespace loam
