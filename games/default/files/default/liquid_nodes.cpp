// Water, river water and lava, each a source and its flowing form.
#include "games/default/files/default/catalogue.h"

namespace loam {
namespace {

// Both animated pictures of a liquid are cut into frames of this size.
constexpr int frame_size = 32;

struct LiquidKind {
  std::string_view name, title;
  /// Seconds for one loop of the pictures.
  double source_loop, flowing_loop;
  /// What sets it apart from the other liquids.
  NodeDef def;
};

// Makes what the two forms of a liquid have in common. The caller adds the description, the
// drawing and the pictures.
NodeDef liquid_form(const LiquidKind& kind, LiquidType type) {
  // Starts from a copy of the kind's own definition, so the fields set below win over the table.
  NodeDef def = kind.def;
  // Adds to the groups from the table and leaves those in place.
  def.groups.set("not_in_creative_inventory", 1);
  // Being `buildable_to`, a liquid gives way to a node that is placed into it.
  def.carries_light = def.buildable_to = true;
  def.is_ground_content = def.walkable = def.pointable = def.diggable = false;
  def.liquid.type = type;
  // Both forms carry both names, since the engine turns one into the other as the liquid spreads
  // and dries up. The kind "lava" gives "default:lava_source" and "default:lava_flowing".
  def.liquid.source = cat("default:", kind.name, "_source");
  def.liquid.flowing = cat("default:", kind.name, "_flowing");
  def.drowning = 1;
  def.drop = "";
  return def;
}

void register_liquid(Builtin& builtin, const LiquidKind& kind) {
  NodeDef source = liquid_form(kind, LiquidType::source);
  source.description = cat(kind.title, " Source");
  source.drawtype = DrawType::liquid;
  source.tiles = {{base_picture(kind.name, "_source_animated"), TileAnimation{frame_size, kind.source_loop}}};
  // Registers under the name that the definition itself refers to, so the two cannot drift apart.
  builtin.register_node(source.liquid.source, source);

  NodeDef flowing = liquid_form(kind, LiquidType::flowing);
  flowing.description = cat("Flowing ", kind.title);
  flowing.drawtype = DrawType::flowingliquid;
  // The plain tile is the still picture. The moving one goes into `special_tiles`, which the
  // engine uses to draw a flowing liquid.
  flowing.tiles = base_tiles(kind.name);
  flowing.special_tiles = {
      {base_picture(kind.name, "_flowing_animated"), TileAnimation{frame_size, kind.flowing_loop}}};
  // Makes the engine read `param2` as the level of the flow.
  flowing.paramtype2 = ParamType2::flowingliquid;
  builtin.register_node(flowing.liquid.flowing, flowing);
}

}  // namespace

void register_liquid_nodes(Builtin& builtin) {
  const Groups water = {{"water", 3}, {"liquid", 3}, {"cools_lava", 1}};
  // Fields that a row leaves out keep the defaults of `NodeDef`. River water and lava are not
  // renewable, so neighbouring sources make no new one, and river water flows only 2 nodes far.
  // Lava, with viscosity 7 against 1, creeps, and it hurts by 4 points a second.
  const LiquidKind kinds[] = {
      {"water",
       "Water",
       2.0,
       0.8,
       {
           .groups = water,
           .alpha = 160,
           .waving = true,
           .post_effect_color = {103, 30, 60, 90},
           .liquid = {.viscosity = 1},
           .sounds = node_sound_water_defaults(),
       }},
      {"river_water",
       "River Water",
       2.0,
       0.8,
       {
           .groups = water,
           .alpha = 160,
           .post_effect_color = {103, 30, 76, 90},
           .liquid = {.viscosity = 1, .renewable = false, .range = 2},
           .sounds = node_sound_water_defaults(),
       }},
      {"lava",
       "Lava",
       3.0,
       3.3,
       {
           .groups = {{"lava", 3}, {"liquid", 2}, {"igniter", 1}},
           .post_effect_color = {191, 255, 64, 0},
           .light_source = light_max - 1,
           .liquid = {.viscosity = 7, .renewable = false},
           .damage_per_second = 4,
       }},
  };
  for (const LiquidKind& kind : kinds) register_liquid(builtin, kind);
}

}  // namespace loam
