// The fifteen colours that every coloured thing comes in, and their dyes.
#pragma once

#include "builtin/game/services.h"

namespace loam {

struct DyeColor {
  /// As it stands in the names of types, textures and groups.
  std::string_view name;
  std::string_view description;
};

class Dye : Services {
 public:
  explicit Dye(Builtin& builtin);

  /// Whoever makes a type for each colour makes them in this order.
  static constexpr std::array<DyeColor, 15> dyes = {{
      {"black", "Black"},
      {"blue", "Blue"},
      {"brown", "Brown"},
      {"cyan", "Cyan"},
      {"dark_green", "Dark Green"},
      {"dark_grey", "Dark Grey"},
      {"green", "Green"},
      {"grey", "Grey"},
      {"magenta", "Magenta"},
      {"orange", "Orange"},
      {"pink", "Pink"},
      {"red", "Red"},
      {"violet", "Violet"},
      {"white", "White"},
      {"yellow", "Yellow"},
  }};
};

}  // namespace loam
