// Buttons of stone and wood: a press gives a signal for a second.
#pragma once

#include "games/default/files/bluestone/lumicors/lumicors.h"

namespace loam {

struct ButtonMaterial;

class Buttons : Services {
 public:
  Buttons(Builtin& builtin, Lumicor& lumicor);

  /// Releases the pressed button at the position, if there is one.
  void button_turnoff(NodePos pos);

 private:
  NodeDef button_def(const ButtonMaterial& material, SignalState state);
  void press(NodePos pos, Node node);
  void flip(NodePos pos, Node node, std::string_view sound);

  Lumicor& lumicor_;
};

}  // namespace loam
