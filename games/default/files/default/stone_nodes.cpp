// Rock, the ores in it, and the blocks that are made of both.
#include "games/default/files/default/catalogue.h"

namespace loam {
namespace {

// The part that all stony nodes share. The callers change the returned definition before they
// register it, so whatever only some rocks need is set there and not here.
NodeDef rock(std::string_view name, std::string_view description, Groups groups,
             CubeFaces faces = CubeFaces::alike) {
  return {
      .description = std::string(description),
      .groups = std::move(groups),
      .tiles = base_tiles(name, faces),
      .sounds = node_sound_stone_defaults(),
  };
}

// Unlike register_masonry, this leaves is_ground_content as NodeDef sets it.
void register_natural_rock(Builtin& builtin) {
  using enum CubeFaces;
  struct Row {
    std::string_view name, description;
    Groups groups;
    // Tells base_tiles which pictures the block has; rows that leave it out use one picture on
    // every side.
    CubeFaces faces = alike;
    Drop drop;
  };
  const Groups stone = {{"cracky", 3}, {"stone", 1}};
  const Groups sandstone = {{"crumbly", 2}, {"cracky", 2}};
  const Groups quartz = {{"snappy", 1}, {"bendy", 2}, {"cracky", 1}};
  const Row rows[] = {
      {"stone", "Stone", stone, alike, "default:cobble"},
      {"stonebrickcarved", "Stone Brick Carved", stone},
      {"stonebrickcracked", "Stone Brick Cracked", stone},
      {"stonebrickmossy", "Mossy Stone Brick", stone},
      {"sandstone", "Sandstone", {{"crumbly", 1}, {"cracky", 3}}, top_bottom_and_sides},
      {"sandstonesmooth", "Smooth Sandstone", sandstone, top_bottom_and_sides},
      {"redsandstone", "Red SandStone", sandstone, top_bottom_and_sides},
      {"redsandstonesmooth", "Red SandStone Smooth", sandstone, top_bottom_and_sides},
      {"redsandstonecarved", "Red SandStone Carved", sandstone, top_bottom_and_sides},
      {"obsidian", "Obsidian", {{"cracky", 3}, {"level", 2}, {"oddly_breakable_by_hand", 3}}},
      // No tool and no hand has a time for the rating 5.
      {"bedrock",
       "Bedrock",
       {{"oddly_breakable_by_hand", 5}, {"speed", -30}, {"not_in_creative_inventory", 1}}},
      {"lapisblock", "Lapis Lazul Block", {{"cracky", 1}}},
      {"emeraldblock", "Emerald Block", {{"cracky", 1}}},
      {"quartz_ore", "Quartz Ore", stone, alike, "default:quartz_crystal"},
      {"quartz_block", "Quartz Block", quartz, top_bottom_and_sides},
      {"quartz_chiseled", "Chiseled Quartz", quartz, ends_and_sides},
  };
  for (const Row& row : rows) {
    NodeDef def = rock(row.name, row.description, row.groups, row.faces);
    // This is assigned for every row, so a row without a drop passes on a default-made Drop.
    def.drop = row.drop;
    builtin.register_node(base_name(row.name), std::move(def));
  }

  // The pillar stays out of the table because it alone needs a stored direction and a placement
  // handler that sets it.
  NodeDef pillar = rock("quartz_pillar", "Quartz Pillar", quartz, ends_and_sides);
  pillar.paramtype2 = ParamType2::facedir;
  pillar.on_place = [&builtin](const Use& use) { return builtin.rotate_node(use); };
  builtin.register_node("default:quartz_pillar", std::move(pillar));
}

/// Caves and dungeons are not carved through these.
void register_masonry(Builtin& builtin) {
  struct Row {
    std::string_view name, description;
    Groups groups;
    // Set for blocks whose picture shows rows of bricks.
    bool laid_in_courses = false;
  };
  // The level group sets a minimum for the tool's max_level: the steel pick, with 2, can dig the
  // steel block but not the diamond block, which asks for 3.
  const Row rows[] = {
      {"cobble", "Cobblestone", {{"cracky", 3}, {"stone", 2}}},
      {"mossycobble", "Mossy Cobblestone", {{"cracky", 3}, {"stone", 1}}},
      {"stonebrick", "Stone Brick", {{"cracky", 2}, {"stone", 1}}, true},
      {"brick", "Brick Block", {{"cracky", 3}}, true},
      {"coalblock", "Coal Block", {{"cracky", 3}}},
      {"steelblock", "Steel Block", {{"cracky", 1}, {"level", 2}}},
      {"goldblock", "Gold Block", {{"cracky", 1}}},
      {"diamondblock", "Diamond Block", {{"cracky", 1}, {"level", 3}}},
  };
  for (const Row& row : rows) {
    NodeDef def = rock(row.name, row.description, row.groups);
    def.is_ground_content = false;
    if (row.laid_in_courses) {
      def.paramtype2 = ParamType2::facedir;
      // A facedir node would otherwise be turned according to where the placer looks. A fixed 0
      // makes the courses of neighbouring bricks line up.
      def.place_param2 = 0;
    }
    builtin.register_node(base_name(row.name), std::move(def));
  }
}

// Each mineral gives the node name stone_with_ plus its own, such as default:stone_with_coal. Iron
// and gold name that same node as their drop, so digging them yields the ore block itself.
void register_ores(Builtin& builtin) {
  struct Row {
    std::string_view mineral, description;
    // The rating decides which pick will do, by the times in tools.cpp. The wooden pick has a time
    // for 3 only and so digs just coal; the stone pick also manages 2; diamonds, at 1, need steel
    // or better.
    int cracky;
    Drop drop;
  };
  // The rules are tried from the top, each with a chance of one in its second number, until two
  // have hit. The last has a chance of one in one, so a dig never comes up empty. It yields 1 dye
  // at the least and 9 at the most, when the first two both hit. Putting the last rule first would
  // use up one of the two places every time.
  const DropRule blue_dye = {
      .max_items = 2,
      .items = {{{"dye:blue 5"}, 16},
                {{"dye:blue 4"}, 12},
                {{"dye:blue 3"}, 8},
                {{"dye:blue 2"}, 6},
                {{"dye:blue 1"}, 1}},
  };
  const Row rows[] = {
      {"coal", "Coal Ore", 3, "default:coal_lump"},
      {"iron", "Iron Ore", 2, "default:stone_with_iron"},
      {"bluestone", "Bluestone Ore", 2, "lumicors:wire_00000000_off 8"},
      {"lapis", "Lapis Lazuli Ore", 2, blue_dye},
      {"gold", "Gold Ore", 2, "default:stone_with_gold"},
      {"emerald", "Emerald Ore", 2, "default:emerald"},
      {"diamond", "Diamonds in Stone", 1, "default:diamond"},
  };
  for (const Row& row : rows) {
    NodeDef def = rock("stone", row.description, {{"cracky", row.cracky}});
    // Replaces the plain stone tiles from rock with the same picture and the mineral laid over it,
    // which is what the ^ does. One mineral picture with a see-through background is therefore
    // enough for each ore.
    def.tiles = {cat("default_stone.png^", base_picture("mineral_", row.mineral))};
    def.drop = row.drop;
    builtin.register_node(cat("default:stone_with_", row.mineral), std::move(def));
  }
}

}  // namespace

// Glowstone does not go through rock, as it shares neither the stone sounds nor the way of naming
// tiles. Its light is three steps below light_max.
void register_stone_nodes(Builtin& builtin) {
  register_natural_rock(builtin);
  register_masonry(builtin);
  register_ores(builtin);
  builtin.register_node("default:glowstone", {
                                                 .description = "Glowstone",
                                                 .groups = {{"cracky", 3}},
                                                 .tiles = {"default_glowstone.png"},
                                                 .carries_light = true,
                                                 .light_source = light_max - 3,
                                             });
}

}  // namespace loam
