/*
 * Lists the kinds of pane: clear glass, one for each dye, and steel bars. Each goes through
 * register_pane, which makes the flat and the connected node and the recipe, and register_old_name
 * then points former names at the flat item.
 */
#include "games/default/files/default/sounds.h"
#include "games/default/files/dye/dye.h"
#include "games/default/files/xpanes/xpanes.h"

namespace loam {

void Xpanes::register_types() {
  const std::vector<std::string> glass_row(3, "default:glass"), steel_row(3, "default:steel_ingot");
  const Groups glassy{{"snappy", 2}, {"cracky", 3}, {"oddly_breakable_by_hand", 3}, {"glasspane", 1}};

  // Six glass in two rows of three make 16 panes.
  register_pane("pane", {
                            .description = "Glass Pane",
                            .groups = glassy,
                            .texture = "default_glass.png",
                            .edge_texture = "xpanes_top_glass.png",
                            .sounds = node_sound_glass_defaults(),
                            .recipe = {glass_row, glass_row},
                            .recipe_count = 16,
                        });
  register_old_name("pane_glass_natural", "pane");

  for (const auto& [color, description] : Dye::dyes) {
    // The recipe takes anything in the group "glasspane", which these panes carry as well, so a
    // coloured pane can be dyed again.
    register_pane(cat("pane_", color), {
                                           .description = cat(description, " Glass Pane"),
                                           .groups = glassy,
                                           .texture = cat("glass_", color, ".png"),
                                           .edge_texture = cat("xpanes_top_glass_", color, ".png"),
                                           .sounds = node_sound_glass_defaults(),
                                           .recipe = ring_of("group:glasspane", any_dye(color)),
                                           .recipe_count = 8,
                                       });
    register_old_name(cat("pane_glass_", color), cat("pane_", color));
  }
  // Former colour names lead to the panes of the current colours, in addition to the aliases made
  // for each dye above.
  for (const auto& [old_name, color] : Dye::old_names)
    register_old_name(cat("pane_glass_", old_name), cat("pane_", color));
  register_old_name("pane_glass_gray", "pane_grey");

  // Without the group "glasspane", bars stay out of the dyeing recipes. They still join up with
  // glass panes, for register_pane adds "pane" to both.
  register_pane("bar", {
                           .description = "Steel Bars",
                           .groups = {{"cracky", 2}},
                           .inventory_image = "xpanes_bar.png",
                           .wield_image = "xpanes_bar.png",
                           .texture = "xpanes_bar.png",
                           .edge_texture = "xpanes_bar_top.png",
                           .sounds = node_sound_metal_defaults(),
                           .recipe = {steel_row, steel_row},
                           .recipe_count = 16,
                       });
  register_old_name("pane_iron", "bar");
}

}  // namespace loam
