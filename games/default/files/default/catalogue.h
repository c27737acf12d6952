// The plain content of the base module, one function for each file of it.
#pragma once

#include "games/default/files/default/default.h"

namespace loam {

class Saplings;
class Snowballs;

void register_stone_nodes(Builtin& builtin);
void register_soil_nodes(Builtin& builtin, Snowballs& snowballs);
void register_tree_nodes(Builtin& builtin, Default& default_, Saplings& saplings);
void register_plant_nodes(Builtin& builtin);
void register_liquid_nodes(Builtin& builtin);
void register_building_nodes(Builtin& builtin, Default& default_);
void register_base_tools(Builtin& builtin);
void register_base_craftitems(Builtin& builtin, Snowballs& snowballs);
void register_base_recipes(Recipes& recipes);
void register_base_aliases(Builtin& builtin);
/// The shared slot that halves what it is offered.
void create_split_slot(Builtin& builtin);

/// "stone" is "default:stone".
inline std::string base_name(std::string_view name) { return cat("default:", name); }

/// "stone" is drawn with "default_stone.png".
inline std::string base_picture(std::string_view name, std::string_view face = {}) {
  return cat("default_", name, face, ".png");
}

/// Which faces of a cube have a picture of their own.
enum class CubeFaces { alike, ends_and_sides, top_bottom_and_sides };

inline std::vector<Tile> base_tiles(std::string_view name, CubeFaces faces = CubeFaces::alike) {
  if (faces == CubeFaces::alike) return {base_picture(name)};
  return {base_picture(name, "_top"),
          base_picture(name, faces == CubeFaces::ends_and_sides ? "_top" : "_bottom"),
          base_picture(name, "_side")};
}

/// Gives `rare` one time in `rarity`, and else `usual`.
inline DropRule drop_now_and_then(std::string rare, int rarity, std::string usual) {
  return {.max_items = 1, .items = {{{std::move(rare)}, rarity}, {{std::move(usual)}}}};
}

}  // namespace loam
