#pragma once

#include <optional>
#include <string>

#include "engine/core/vector.h"

namespace loam {

enum class HudKind { statbar, text, image };

struct HudElement {
  HudKind kind = HudKind::text;
  std::string name;
  /// The anchor, in fractions of the screen.
  Vec2 position;
  Vec2 alignment;
  /// Pixels from the anchor.
  Vec2 offset;
  /// Of one icon.
  Vec2 size;
  Vec2 scale{1, 1};
  int direction = 0;
  /// The words of a text; the image of the other kinds.
  std::string text;
  std::string background;
  /// The half icons that a bar shows; the colour of a text as 0xRRGGBB.
  int number = 0;
  /// The half icons that the background covers.
  std::optional<int> max;
  bool autohide_background = false;
};

struct HudChange {
  std::optional<int> number;
  std::optional<std::string> text;
};

enum class HudId : int {};

struct HudFlags {
  bool hotbar = true, healthbar = true, breathbar = true, crosshair = true, wielditem = true;
  bool operator==(const HudFlags&) const = default;
};

struct Hotbar {
  int slots = 8;
  std::string image, selected_image;
};

}  // namespace loam
