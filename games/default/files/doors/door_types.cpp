/*
 * Fills the registries with the stock doors, trapdoors and gate, and points the names of older
 * worlds at them. The helpers turn a table row or a pair of names into a finished wooden
 * definition, and in_steel then rewrites that definition for metal. The Doors constructor runs the
 * two member functions in turn, types first and aliases second.
 */
#include "games/default/files/doors/doors.h"

namespace loam {
namespace {

struct DoorKind {
  std::string_view name, description, material;
  /// What it was called when a door was two nodes.
  std::string_view old_name;
};

// clang-format off
constexpr DoorKind door_kinds[] = {
    {"wood",        "Apple Wood",  "default:wood",        "wood"},
    {"acacia_wood", "Acacia Wood", "default:acacia_wood", "acacia"},
    {"birch_wood",  "Birch Wood",  "default:birch_wood",  "birch"},
    {"jungle_wood", "Jungle Wood", "default:junglewood",  "jungle"},
    {"pine_wood",   "Pine Wood",   "default:pine_wood",   "dark_oak"},
    {"steel",       "Steel",       "default:steel_ingot", "steel"},
};
// clang-format on

Groups wooden_groups() { return {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}}; }

// Works on doors and trapdoors alike, because both definitions have groups, protected_, sounds and
// hinge. Only the three wooden groups are taken out, so the "door" group of a trapdoor stays.
template <typename Def>
Def in_steel(Def def) {
  def.groups = def.groups.without({"choppy", "oddly_breakable_by_hand", "flammable"})
                   .with({{"cracky", 1}, {"level", 2}});
  def.protected_ = true;
  def.sounds = node_sound_metal_defaults();
  def.hinge = {"doors_steel_door_open", "doors_steel_door_close"};
  return def;
}

DoorDef door_of(const DoorKind& kind) {
  // Two of the material side by side, used for all three rows of the recipe, makes a door cost
  // six.
  const std::vector<std::string> row(2, std::string(kind.material));
  return {
      .description = cat(kind.description, " Door"),
      .groups = wooden_groups(),
      .inventory_image = cat("doors_item_", kind.name, ".png"),
      .tiles = {cat("doors_door_", kind.name, ".png")},
      .recipe = {row, row, row},
  };
}

TrapdoorDef trapdoor_of(std::string_view material, std::string_view name) {
  const std::string image = cat("doors_", name, ".png");
  return {
      .description = cat(material, " Trapdoor"),
      .groups = wooden_groups().with({{"door", 1}}),
      .inventory_image = image,
      .wield_image = image,
      .tile_front = image,
      .tile_side = cat("doors_", name, "_side.png"),
  };
}

}  // namespace

void Doors::register_types() {
  for (const DoorKind& kind : door_kinds) {
    register_(cat("door_", kind.name), kind.name == "steel" ? in_steel(door_of(kind)) : door_of(kind));
  }

  register_trapdoor("trapdoor", trapdoor_of("Wooden", "trapdoor"));
  register_trapdoor("trapdoor_steel", in_steel(trapdoor_of("Steel", "trapdoor_steel")));
  // Six wood, three wide and two high, give two trapdoors, while a square of four ingots gives
  // one.
  const std::vector<std::string> planks(3, "group:wood"), ingots(2, "default:steel_ingot");
  recipes.add_shaped({"doors:trapdoor 2", {planks, planks}});
  recipes.add_shaped({"doors:trapdoor_steel", {ingots, ingots}});

  // The full name is written out because register_fencegate uses it as given, unlike
  // register_trapdoor, which adds a missing "doors:".
  register_fencegate("doors:gate_wood", {
                                            .description = "Apple Wood Fence Gate",
                                            .groups = wooden_groups(),
                                            .inventory_image = "default_wood_fencegate.png",
                                            .wield_image = "default_wood_fencegate.png",
                                            .texture = "default_wood.png",
                                            .material = "default:wood",
                                        });
}

void Doors::register_old_names() {
  for (const DoorKind& kind : door_kinds) {
    // For pine_wood the old "doors:door_dark_oak_b_1" becomes "doors:door_pine_wood_a". The item
    // alias at the end is left out for wood and steel, whose names did not change and would hide
    // or point at themselves.
    const std::string old_name = cat("doors:door_", kind.old_name);
    builtin.register_alias(old_name + "_b_1", cat("doors:door_", kind.name, "_a"));
    builtin.register_alias(old_name + "_b_2", cat("doors:door_", kind.name, "_b"));
    // The upper half becomes air because a door is now a single node two cells tall, standing in
    // the lower cell.
    builtin.register_alias(old_name + "_t_1", "air");
    builtin.register_alias(old_name + "_t_2", "air");
    // The old items all become the plain wooden door, whatever their wood.
    if (kind.old_name != kind.name) builtin.register_alias(old_name, "doors:door_wood");
  }
  builtin.register_alias("doors:hidden", "air");
  builtin.register_alias("fences:fencegate", "doors:gate_wood_closed");
  builtin.register_alias("fences:fencegate_open", "doors:gate_wood_open");
}

}  // namespace loam
