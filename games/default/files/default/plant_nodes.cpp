// The small plants. How they grow and spread is in upkeep.cpp.
#include "games/default/files/default/catalogue.h"
#include "games/default/files/default/upkeep.h"

namespace loam {
namespace {

// Taken once a second by each cactus in reach, so standing between two costs 4 points a second.
constexpr int cactus_damage = 2;

// Measures from the centre of the cactus, so the reach of 1 ends half a node beyond its cell.
void prick_neighbours(const Objects& objects, NodePos cactus) {
  for (const ObjectRef object : objects.within(cactus.centre(), 1))
    object.set_hp(object.hp() - cactus_damage);
}

void register_cactus(Builtin& builtin) {
  // The body ends 1/16 short of the cell's border at 0.5 on each of its four sides.
  constexpr double skin = 7 / 16.0;
  constexpr Aabb body{{-skin, -0.5, -skin}, {skin, 0.5, skin}};
  std::vector<Aabb> body_and_spikes = {body};
  // Each pass adds two sheets without thickness, in the planes of two of the body's faces but as
  // wide as the whole cell. The rim that sticks out shows the spikes. Two passes make four sheets,
  // and with the body five boxes.
  for (const double side : {-skin, skin}) {
    body_and_spikes.push_back({{-0.5, -0.5, side}, {0.5, 0.5, side}});
    body_and_spikes.push_back({{side, -0.5, -0.5}, {side, 0.5, 0.5}});
  }
  builtin.register_node("default:cactus",
                        {
                            .description = "Cactus",
                            .groups = {{"choppy", 3}, {"flammable", 2}, {"attached_node", 1}},
                            .drawtype = DrawType::nodebox,
                            .tiles = base_tiles("cactus", CubeFaces::top_bottom_and_sides),
                            .node_box = FixedBoxes{body_and_spikes},
                            .selection_box = FixedBoxes{{body}},
                            .paramtype2 = ParamType2::facedir,
                            .sounds = node_sound_wood_defaults(),
                        });

  // Only the damage is left out in creative mode; the node is registered by now. A missing setting
  // does not equal true, so the damage stays on.
  if (builtin.engine.settings.flag("creative_mode") == true) return;
  // The action keeps a reference to `builtin`, which must outlive it.
  builtin.register_abm({
      .label = "Cactus damage",
      .nodenames = {"default:cactus"},
      .interval = 1,
      .chance = 1,
      .action = [&builtin](NodePos pos, Node) { prick_neighbours(builtin.engine.objects, pos); },
  });
}

// The base of the small plants: the picture called `name` serves as node, item and wielded item,
// and "snappy" joins the given groups.
NodeDef plant(std::string description, std::string_view name, const Groups& groups) {
  return {
      .description = std::move(description),
      .groups = groups.with({{"snappy", 3}}),
      .inventory_image = base_picture(name),
      .wield_image = base_picture(name),
      .drawtype = DrawType::plantlike,
      .tiles = base_tiles(name),
      .carries_light = true,
      .sunlight_propagates = true,
      .walkable = false,
      .sounds = node_sound_leaves_defaults(),
  };
}

/// A plant that waves in the wind, needs ground under it and gives way to whatever is placed.
NodeDef tuft(std::string description, std::string_view name, const Groups& groups) {
  // The group "attached_node" makes the plant drop when the ground under it goes.
  NodeDef def = plant(std::move(description), name, groups.with({{"attached_node", 1}}));
  def.waving = true;
  def.buildable_to = true;
  return def;
}

void register_sugarcane(Builtin& builtin) {
  NodeDef cane = plant("Sugarcane", "sugarcane", {{"flammable", 2}});
  // Replaces the picture that `plant` chose, since the item looks different from the node.
  cane.inventory_image = cane.wield_image = "default_sugarcane_inv.png";
  cane.selection_box = FixedBoxes{{{{-0.3, -0.5, -0.3}, {0.3, 0.5, 0.3}}}};
  cane.after_dig_node = dig_up(builtin);
  builtin.register_node("default:sugarcane", std::move(cane));
}

void register_tufts(Builtin& builtin) {
  NodeDef shrub = tuft("Dry Shrub", "dry_shrub", {{"flammable", 3}});
  // The box is 2/3 of a node wide and high, from -1/2 up to 1/6. The divisors must stay 3.0 and
  // 6.0: with whole numbers the quotients would be 0.
  shrub.selection_box = FixedBoxes{{{{-1 / 3.0, -0.5, -1 / 3.0}, {1 / 3.0, 1 / 6.0, 1 / 3.0}}}};
  shrub.paramtype2 = ParamType2::meshoptions;
  // The same `param2` as in the v6 decorations, so a placed shrub has the shape of a generated one
  // there.
  shrub.place_param2 = 4;
  builtin.register_node("default:dry_shrub", std::move(shrub));

  NodeDef junglegrass = tuft("Jungle Grass", "junglegrass", {{"flora", 1}, {"flammable", 1}});
  junglegrass.visual_scale = 1.3;
  junglegrass.drop = DropRule{.max_items = 1, .items = {{{"default:junglegrass"}}}};
  builtin.register_node("default:junglegrass", std::move(junglegrass));

  // Shared by both grasses. Through "dig_immediate" they break at a touch, whatever the tool.
  const Groups grasses = {{"flora", 1}, {"dig_immediate", 3}};
  NodeDef grass = tuft("Grass", "grass", grasses.with({{"grass", 1}, {"flammable", 1}}));
  grass.drop = drop_now_and_then("farming:seed_wheat", 5, "default:grass");
  builtin.register_node("default:grass", std::move(grass));
  // Sets no drop of its own, unlike the green grass above, and so yields itself.
  builtin.register_node("default:dry_grass",
                        tuft("Dry Grass", "dry_grass", grasses.with({{"dry_grass", 1}, {"flammable", 3}})));
}

}  // namespace

void register_plant_nodes(Builtin& builtin) {
  register_cactus(builtin);
  register_sugarcane(builtin);
  register_tufts(builtin);
}

}  // namespace loam
