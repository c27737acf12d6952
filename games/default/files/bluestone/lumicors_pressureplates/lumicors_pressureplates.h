// Pressure plates turn on when something stands on them, and stay on while anything is near.
#pragma once

#include "games/default/files/bluestone/lumicors/lumicors.h"

namespace loam {

struct PressurePlateDef {
  std::string description;
  std::vector<Tile> tiles_off, tiles_on;
  std::vector<std::vector<std::string>> recipe;
  Groups groups;
  NodeSounds sounds;
};

class PressurePlates : Services {
 public:
  PressurePlates(Builtin& builtin, Lumicor& lumicor);

  /// Registers BASENAME_off, BASENAME_on and the recipe.
  void register_pressure_plate(const std::string& basename, const PressurePlateDef& plate);

 private:
  NodeDef plate_def(const std::string& basename, const PressurePlateDef& plate, SignalState state);
  bool feel_for_objects(NodePos pos);

  Lumicor& lumicor_;
};

}  // namespace loam
