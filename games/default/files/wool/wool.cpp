/*
 * Registers one wool block and one dyeing recipe for each entry of Dye::dyes, so the range of
 * colours follows that table.
 */
#include "games/default/files/wool/wool.h"

#include "games/default/files/default/sounds.h"
#include "games/default/files/dye/dye.h"

namespace loam {

Wool::Wool(Builtin& builtin) : Services(builtin) {
  for (const auto& [color, description] : Dye::dyes) {
    const std::string name = cat("wool:", color);
    builtin.register_node(name, {
                                    .description = cat(description, " Wool"),
                                    .groups = {{"snappy", 2},
                                               {"choppy", 2},
                                               {"oddly_breakable_by_hand", 3},
                                               {"flammable", 3},
                                               {"wool", 1}},
                                    .tiles = {cat("wool_", color, ".png")},
                                    .is_ground_content = false,
                                    .sounds = node_sound_wool_defaults(),
                                });
    // Each wool registered here is in the wool group, so wool of one colour can be dyed straight
    // to another, one block for each dye.
    recipes.add_shapeless({name, {any_dye(color), "group:wool"}});
  }
}

}  // namespace loam
