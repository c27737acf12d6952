// The fifteen colours that every coloured thing comes in, and their dyes.
#pragma once

#include "builtin/game/services.h"

namespace loam {

struct DyeColor {
  /// As it stands in the names of types, textures and groups.
  std::string_view name;
  std::string_view description;
};

/// The ingredient that stands for every dye of the colour.
inline std::string any_dye(std::string_view color) { return cat("group:dye,color_", color); }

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

  /// Colours of older worlds, and what they have become.
  static constexpr std::pair<std::string_view, std::string_view> old_names[] = {
      {"purple", "violet"}, {"light_blue", "blue"}, {"lime", "green"}, {"silver", "grey"}};
};

}  // namespace loam
