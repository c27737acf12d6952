/*
 * Registers the glass bottle and the shelf with their recipes. The two are tied by the group
 * "vessel": the bottle carries it, and both the shelf's contents and its recipe ask for it.
 */
#include "games/default/files/vessels/vessels.h"

namespace loam {

Vessels::Vessels(Builtin& builtin, const Default& default_) : Services(builtin) {
  register_shelf(default_);
  register_bottle();
}

// The selection box follows the bottle rather than the whole node: half a node wide and 0.8 high,
// standing on the floor at -0.5. The group `attached_node` makes it drop when its support is gone.
void Vessels::register_bottle() {
  builtin.register_node("vessels:glass_bottle",
                        {
                            .description = "Empty Glass Bottle",
                            .groups = {{"vessel", 1}, {"dig_immediate", 3}, {"attached_node", 1}},
                            .inventory_image = "vessels_glass_bottle.png",
                            .drawtype = DrawType::plantlike,
                            .tiles = {"vessels_glass_bottle.png"},
                            .selection_box = FixedBoxes{{{{-0.25, -0.5, -0.25}, {0.25, 0.3, 0.25}}}},
                            .carries_light = true,
                            .is_ground_content = false,
                            .walkable = false,
                            .sounds = node_sound_glass_defaults(),
                        });
  // Lets stacks and nodes saved under the `potions:` name load as this bottle.
  builtin.register_alias("potions:glass_bottle", "vessels:glass_bottle");
  recipes.add_shaped({"vessels:glass_bottle 4",
                      {{"", "", ""}, {"default:glass", "", "default:glass"}, {"", "default:glass", ""}}});
}

// The shelf's behaviour comes from the base module; only names, texture and the accepted group are
// given here. Changing `list` would part shelves already standing from the inventory they were
// saved with.
void Vessels::register_shelf(const Default& default_) {
  default_.register_shelf("vessels:shelf", {
                                               .description = "Potion Shelf",
                                               .shelves = "vessels_shelf.png",
                                               .list = "vessels",
                                               .group = "vessel",
                                               .words = {.move = "moves stuff in vessels shelf",
                                                         .put = "moves stuff to vessels shelf",
                                                         .take = "takes stuff from vessels shelf"},
                                           });
  // Each vector is one row of three equal entries, so a shelf takes six planks and three vessels.
  const std::vector<std::string> planks(3, "group:wood"), vessels(3, "group:vessel");
  recipes.add_shaped({"vessels:shelf", {planks, vessels, planks}});
  recipes.add_fuel({"vessels:shelf", 30});
}

}  // namespace loam
