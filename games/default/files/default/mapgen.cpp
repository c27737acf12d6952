/*
 * Prepares the world generator when a `DefaultMapgen` is built. The constructor reads the
 * settings, maps the names that the generators ask for to nodes of the game, empties the
 * registries and fills them again. Which `register_` calls run depends on the generator: v6 gets
 * bedrock, ores and its own short list of plants, the others get biomes, ores and the full
 * decorations. The clearing has to come before these calls, or it would wipe their rows.
 */
#include "games/default/files/default/mapgen.h"

namespace loam {
namespace {

// Used when the world's settings lack the value.
constexpr double default_floatland_level = 1280, default_shadow_limit = 1024;
// Stands in for missing flags. It holds "nofloatlands", so a world without the setting has no
// floatlands.
constexpr const char* default_v7_flags = "mountains, ridges, nofloatlands, caverns";

/// The stairs are cut by the workbench, which loads later.
constexpr std::pair<std::string_view, std::string_view> generator_aliases[] = {
    {"mapgen_stone", "default:stone"},
    {"mapgen_dirt", "default:dirt"},
    {"mapgen_dirt_with_grass", "default:dirt_with_grass"},
    {"mapgen_sand", "default:sand"},
    {"mapgen_water_source", "default:water_source"},
    {"mapgen_river_water_source", "default:river_water_source"},
    {"mapgen_lava_source", "default:lava_source"},
    {"mapgen_gravel", "default:gravel"},
    {"mapgen_desert_stone", "default:redsandstone"},
    {"mapgen_desert_sand", "default:redsand"},
    {"default:desert_sand", "default:redsand"},
    {"mapgen_dirt_with_snow", "default:dirt_with_snow"},
    {"mapgen_snowblock", "default:snowblock"},
    {"mapgen_snow", "default:snow"},
    {"mapgen_ice", "default:ice"},
    {"mapgen_sandstone", "default:sandstone"},
    {"mapgen_bedrock", "default:bedrock"},
    {"mapgen_tree", "default:tree"},
    {"mapgen_leaves", "default:leaves"},
    {"mapgen_apple", "default:apple"},
    {"mapgen_jungletree", "default:jungletree"},
    {"mapgen_jungleleaves", "default:jungleleaves"},
    {"mapgen_junglegrass", "default:junglegrass"},
    {"mapgen_pine_tree", "default:pine_tree"},
    {"mapgen_pine_needles", "default:pine_needles"},
    {"mapgen_cobble", "default:cobble"},
    {"mapgen_stair_cobble", "stairs:stair_default_cobble"},
    {"mapgen_mossycobble", "default:mossycobble"},
    {"mapgen_sandstonebrick", "default:sandstone"},
    {"mapgen_stair_sandstonebrick", "stairs:stair_default_sandstone"},
};

/// "nofloatlands" holds the other word, and wins.
bool asks_for_floatlands(std::string_view flags) {
  // "caverns, floatlands" gives true. "caverns, nofloatlands" passes the first test and fails the
  // second. Flags with neither word give false.
  return contains(flags, "floatlands") && !contains(flags, "nofloatlands");
}

}  // namespace

DefaultMapgen::DefaultMapgen(Builtin& builtin)
    : Services(builtin),
      floatlands(asks_for_floatlands(engine.settings.get("mgv7_spflags").value_or(default_v7_flags))),
      mgv7_floatland_level(engine.settings.number("mgv7_floatland_level").value_or(default_floatland_level)),
      mgv7_shadow_limit(engine.settings.number("mgv7_shadow_limit").value_or(default_shadow_limit)) {
  // An alias is only a pair of names, so its target may be registered later.
  for (const auto& [name, target] : generator_aliases) builtin.register_alias(name, target);
  builtin.clear_registered_biomes();
  builtin.clear_registered_ores();
  builtin.clear_registered_decorations();
  // The v6 generator has biomes of its own in the engine and takes no registered ones, so none are
  // registered for it.
  if (engine.mapgen.kind() == GeneratorKind::v6) {
    // Goes before the ores. Coal and gold reach down to -64, where the bedrock ends, and replace
    // only stone, so they leave bedrock alone.
    register_bedrock();
    register_ores();
    register_mgv6_decorations();
  } else {
    // Comes before the decorations, which refer to biomes by name.
    register_biomes();
    // Only leaves a note in the log. What gets registered stays the same.
    if (floatlands && engine.mapgen.kind() == GeneratorKind::v7) {
      log.info("Floatlands are switched on, but the game has no floatland biomes");
    }
    register_ores();
    register_decorations();
  }
}

}  // namespace loam
