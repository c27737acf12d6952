#pragma once

#include <span>
#include <string_view>

#include "engine/items/item_def.h"

namespace loam {

class Creative;

/// One category of the creative item browser.
struct CreativeTab {
  std::string_view name, title;
  /// Of its button.
  std::string_view field;
  std::string_view icon;
  /// Where its button lies.
  Vec2 pos;
  bool (*accepts)(const ItemDef&, const Creative&);

  bool is_on_the_side() const { return pos.y > 0; }
};

/// In the order of the navigation.
std::span<const CreativeTab> creative_tabs();

}  // namespace loam
