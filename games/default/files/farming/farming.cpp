/*
 * Registers the soil, hoes, wheat and string together with their recipes, all from the
 * constructor. It also provides the protection check for uses that point at a node. Wheat leads on
 * to flour, bread and straw, and the recipes refer to these by the same constants that register
 * them.
 */
#include "games/default/files/farming/farming.h"

#include "games/default/files/default/sounds.h"

namespace loam {

// The unnamed Default is not read, but asking for it means that one has to exist before farming is
// set up.
Farming::Farming(Builtin& builtin, const Default&, const Creative& creative)
    : Services(builtin), creative_(creative) {
  register_soil();
  register_hoes();
  register_wheat();

  builtin.register_craftitem(
      "farming:string",
      {.description = "String", .groups = {{"materials", 1}}, .inventory_image = "farming_string.png"});
  recipes.add_shaped({"farming:string", {{"default:paper", "default:paper"}}});
  recipes.add_fuel({"farming:string", 1});
}

void Farming::register_wheat() {
  constexpr auto wheat = "farming:wheat", flour = "farming:flour", bread = "farming:bread",
                 straw = "farming:straw";
  constexpr int four_crossed_faces = 3;

  register_plant(wheat, {
                            .description = "Wheat Seed",
                            .inventory_image = "farming_wheat_seed.png",
                            .steps = 8,
                            .minlight = 13,
                            .maxlight = light_max,
                            .fertility = {"grassland"},
                            .groups = {{"food_wheat", 1}, {"flammable", 4}},
                            .paramtype2 = ParamType2::meshoptions,
                            .place_param2 = four_crossed_faces,
                        });
  builtin.register_craftitem(flour, {
                                        .description = "Flour",
                                        .groups = {{"food_flour", 1}, {"flammable", 1}},
                                        .inventory_image = "farming_flour.png",
                                    });
  builtin.register_craftitem(bread, {
                                        .description = "Bread",
                                        .groups = {{"food_bread", 1}, {"flammable", 2}, {"food", 1}},
                                        .inventory_image = "farming_bread.png",
                                        .on_use = builtin.item_eat(5),
                                    });
  // The negative group value softens a landing: it takes 30 percent off the fall damage.
  builtin.register_node(
      straw, {
                 .description = "Straw",
                 .groups = {{"snappy", 3}, {"flammable", 4}, {"fall_damage_add_percent", -30}},
                 .tiles = {"farming_straw_top.png", "farming_straw_top.png", "farming_straw_side.png"},
                 .is_ground_content = false,
                 .sounds = node_sound_leaves_defaults(),
             });

  // One flour bakes into one bread, so a loaf costs three wheat.
  recipes.add_shapeless({flour, {wheat, wheat, wheat}});
  recipes.add_cooking({.output = bread, .input = flour, .time = 15});
  recipes.add_shaped({cat(straw, " 3"), ring_of(wheat, wheat)});
  // Each straw turns back into three wheat, so the three straw from the recipe above return nine.
  recipes.add_shaped({cat(wheat, " 3"), {{straw}}});
  // A straw burns as long as the three wheat it turns back into, so converting before burning
  // gains nothing.
  recipes.add_fuel({straw, 3});
  recipes.add_fuel({wheat, 1});
}

// Gives true when the use must stop. Both the node pointed at and the one in front of it are
// checked, so a use across the border of a protected area is refused too. The first protected
// position ends the search, so one use records at most one violation.
bool Farming::refuse_if_protected(const Use& use) const {
  for (const NodePos pos : {use.pointed.under, use.pointed.above}) {
    if (!engine.protection.is_protected(pos, use.user.name())) continue;
    engine.protection.record_violation(pos, use.user.name());
    return true;
  }
  return false;
}

}  // namespace loam
