// The soft ground, and the snow and ice on it.
#include "games/default/files/default/catalogue.h"
#include "games/default/files/default/snowballs.h"

namespace loam {
namespace {

// The name in a row yields both the item name and the pictures, through base_name and base_tiles.
// A row may end early: sand and red sand give no drop, and their default-made Drop is passed on as
// it is. Of these nodes only dirt is in the soil group, which Saplings::can_grow looks for under a
// sapling.
void register_loose_ground(Builtin& builtin) {
  struct Row {
    std::string_view name, description;
    Groups groups;
    NodeSounds sounds;
    Drop drop;
  };
  const NodeSounds dirt = node_sound_dirt_defaults(), sand = node_sound_sand_defaults();
  const Row rows[] = {
      {"dirt",
       "Dirt",
       {{"crumbly", 3}, {"soil", 1}},
       dirt,
       drop_now_and_then("default:bone", 30, "default:dirt")},
      {"sand", "Sand", {{"crumbly", 3}, {"falling_node", 1}, {"sand", 1}}, sand},
      {"redsand", "Red Sand", {{"crumbly", 3}, {"falling_node", 1}, {"redsand", 1}}, sand},
      {"gravel",
       "Gravel",
       {{"crumbly", 2}, {"falling_node", 1}},
       node_sound_gravel_defaults(),
       drop_now_and_then("default:flint", 8, "default:gravel")},
      {"clay", "Clay", {{"crumbly", 3}}, dirt, "default:clay_lump 4"},
  };
  for (const Row& row : rows) {
    builtin.register_node(base_name(row.name), {
                                                   .description = std::string(row.description),
                                                   .groups = row.groups,
                                                   .tiles = base_tiles(row.name),
                                                   .drop = row.drop,
                                                   .sounds = row.sounds,
                                               });
  }
}

// A cover becomes part of the node name and of the picture names: "snow" gives dirt_with_snow with
// its _top and _side pictures, while the underside shows plain dirt. Whatever the cover, digging
// yields plain dirt.
void register_covered_dirt(Builtin& builtin) {
  struct Row {
    std::string_view cover, description;
    Groups groups;
    // Only the footstep differs between covers; node_sound_dirt_defaults supplies the other
    // sounds.
    NodeSound footstep;
  };
  // The trodden variant below is left out of this group and names its own groups instead.
  const Groups spreads = {{"spreading_dirt_type", 1}};
  // The snowy group on the last row matters to saplings too, since Saplings::grow_pine searches
  // for that group to choose a snowy tree.
  const Row rows[] = {
      {"grass", "Dirt with Grass", spreads, {"default_grass_footstep", 0.25}},
      {"grass_footsteps",
       "Dirt with Grass and Footsteps",
       {{"not_in_creative_inventory", 1}},
       {"default_grass_footstep", 0.25}},
      {"dry_grass", "Dirt with Dry Grass", spreads, {"default_grass_footstep", 0.4}},
      {"snow", "Dirt with Snow", spreads.with({{"snowy", 1}}), {"default_snow_footstep", 0.4}},
  };
  for (const Row& row : rows) {
    const std::string name = cat("dirt_with_", row.cover);
    // The row's groups are extended here, so each covered dirt is crumbly and counts as soil
    // without saying so in the table.
    builtin.register_node(base_name(name), {
                                               .description = std::string(row.description),
                                               .groups = row.groups.with({{"crumbly", 3}, {"soil", 1}}),
                                               .tiles = {base_picture(name, "_top"), "default_dirt.png",
                                                         base_picture(name, "_side")},
                                               .drop = "default:dirt",
                                               .sounds = node_sound_dirt_defaults({.footstep = row.footstep}),
                                           });
  }
}

// The match is on the exact name, so dry grass, trodden grass and bare dirt keep their look under
// snow.
void cover_with_snow(Map& map, NodePos ground) {
  if (map.name_at(ground) == "default:dirt_with_grass") map.set(ground, "default:dirt_with_snow");
}

void register_snow(Builtin& builtin, Snowballs& snowballs) {
  // This holds a reference to builtin, which must outlive the registered nodes. It is given the
  // position of the snow and so looks one node down.
  const auto cover_ground = [&builtin](NodePos pos) { cover_with_snow(builtin.engine.map, pos.below()); };
  // These groups are common to the layer and the block; each adds its own below.
  const Groups snow = {{"crumbly", 3}, {"snowy", 1}, {"speed", -30}};
  // The box runs from -0.5 up to -6/16, which is -0.375, so the layer is an eighth of a node high.
  // The 16.0 keeps the division from being done in whole numbers, where -6 / 16 is 0 and the layer
  // would be half a node high. Because the layer is buildable_to, Snowballs::leave_snow accepts it
  // as a base for more snow. The on_use handler keeps a reference to snowballs, which must
  // therefore outlive the definition.
  builtin.register_node(
      "default:snow",
      {
          .description = "Snow",
          .groups = snow.with(
              {{"falling_node", 1}, {"puts_out_fire", 1}, {"misc", 1}, {"not_in_creative_inventory", 1}}),
          .stack_max = 16,
          .drawtype = DrawType::nodebox,
          .tiles = {"default_snow.png"},
          .node_box = FixedBoxes{{{{-0.5, -0.5, -0.5}, {0.5, -6 / 16.0, 0.5}}}},
          .carries_light = true,
          .buildable_to = true,
          .floodable = true,
          .drop = "default:snowball",
          .sounds = node_sound_snow_defaults(),
          .on_use = [&snowballs](const Use& use) { return snowballs.snow_shoot_snowball(use); },
          .on_construct = cover_ground,
      });
  // Unlike the layer, the block is a full cube, does not fall and cannot be built over, but it
  // covers the grass beneath it in the same way.
  builtin.register_node("default:snowblock", {
                                                 .description = "Snow Block",
                                                 .groups = snow.with({{"cools_lava", 1}}),
                                                 .tiles = {"default_snowblock.png"},
                                                 .drop = "default:snowball 4",
                                                 .sounds = node_sound_snow_defaults(),
                                                 .on_construct = cover_ground,
                                             });
}

// Both kinds of ice share this definition and differ in description, picture and
// is_ground_content, which decides whether caves may be carved through them.
NodeDef ice(std::string description, std::string_view name, bool is_ground_content) {
  return {
      .description = std::move(description),
      .groups = {{"cracky", 3}, {"cools_lava", 1}, {"slippery", 3}},
      .drawtype = DrawType::glasslike,
      .tiles = base_tiles(name),
      .use_texture_alpha = true,
      .carries_light = true,
      .is_ground_content = is_ground_content,
      .sounds = node_sound_glass_defaults(),
  };
}

}  // namespace

// Hardened clay is registered on its own because the rows of the loose ground have no field for
// is_ground_content.
void register_soil_nodes(Builtin& builtin, Snowballs& snowballs) {
  register_loose_ground(builtin);
  register_covered_dirt(builtin);
  builtin.register_node("default:hardened_clay", {
                                                     .description = "Hardened Clay",
                                                     .groups = {{"cracky", 3}, {"hardened_clay", 1}},
                                                     .tiles = {"default_hardened_clay.png"},
                                                     .is_ground_content = false,
                                                     .sounds = node_sound_defaults(),
                                                 });
  register_snow(builtin, snowballs);
  builtin.register_node("default:ice", ice("Ice", "ice", false));
  builtin.register_node("default:packedice", ice("Packed Ice", "packedice", true));
}

}  // namespace loam
