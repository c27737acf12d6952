/*
 * Registers a glass and a hardened clay for each dye colour, with the recipes that dye them, and
 * then aliases for the old colour names. Everything happens in the constructor, and the only input
 * is the colour tables of `Dye`, so a colour added there gets both nodes without a change here.
 */
#include "games/default/files/colored/colored.h"

#include "games/default/files/default/sounds.h"
#include "games/default/files/dye/dye.h"

namespace loam {
namespace {

void register_glass(Builtin& builtin, const DyeColor& color) {
  const std::string name = cat("default:glass_", color.name);
  // The leading colon goes only to the registration, where it allows a name under another module's
  // prefix. The recipes and aliases use the bare name.
  builtin.register_node(cat(':', name),
                        {
                            .description = cat(color.description, " Glass"),
                            .groups = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}, {"colorglass", 1}},
                            .drawtype = DrawType::glasslike,
                            .tiles = {cat("glass_", color.name, ".png")},
                            .use_texture_alpha = true,
                            .carries_light = true,
                            .sunlight_propagates = true,
                            .paramtype2 = ParamType2::glasslikeliquidlevel,
                            .is_ground_content = false,
                            .drop = "",
                            .sounds = node_sound_glass_defaults(),
                        });
  // Plain glass can be dyed, and so can glass that already has a colour, since each node made here
  // is in the group "colorglass".
  for (const char* glass : {"default:glass", "group:colorglass"}) {
    builtin.engine.recipes.add_shaped({name, {{glass, any_dye(color.name)}}});
  }
}

void register_clay(Builtin& builtin, const DyeColor& color) {
  const std::string name = cat("hardened_clay:", color.name);
  builtin.register_node(cat(':', name), {
                                            .description = cat(color.description, " Hardened Clay"),
                                            .groups = {{"cracky", 3}, {"hardened_clay", 1}},
                                            .tiles = {cat("hardened_clay_stained_", color.name, ".png")},
                                            .is_ground_content = false,
                                            .sounds = node_sound_defaults(),
                                        });
  // The group holds every colour registered here, so stained clay can be dyed again. The count of
  // 8 matches the eight places around the middle of a three by three grid, so no clay is lost.
  builtin.engine.recipes.add_shaped({cat(name, " 8"), ring_of("group:hardened_clay", any_dye(color.name))});
}

}  // namespace

Colored::Colored(Builtin& builtin) : Services(builtin) {
  // Separate loops register all the glass before any of the clay.
  for (const DyeColor& color : Dye::dyes) register_glass(builtin, color);
  for (const DyeColor& color : Dye::dyes) register_clay(builtin, color);

  // One old name gives two aliases, one for each material. Both loops above have run by now, so
  // the nodes of the current colours are already registered.
  for (const auto& [old_name, color] : Dye::old_names) {
    builtin.register_alias(cat("default:glass_", old_name), cat("default:glass_", color));
    builtin.register_alias(cat("hardened_clay:", old_name), cat("hardened_clay:", color));
  }
}

}  // namespace loam
