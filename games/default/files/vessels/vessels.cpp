#include "games/default/files/vessels/vessels.h"

namespace loam {
namespace {

constexpr int shelf_slots = 18;

InventoryRules shelf_rules(const Default& default_) {
  InventoryRules rules = default_.logged_inventory({.move = "moves stuff in vessels shelf",
                                                    .put = "moves stuff to vessels shelf",
                                                    .take = "takes stuff from vessels shelf"});
  rules.allow_put = [](const Transfer& put) {
    return put.stack.group("vessel") != 0 ? put.stack.count() : 0;
  };
  return rules;
}

}  // namespace

Vessels::Vessels(Builtin& builtin, const Default& default_) : Services(builtin) {
  register_shelf(default_);
  register_bottle();
}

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
  builtin.register_alias("potions:glass_bottle", "vessels:glass_bottle");
  recipes.add_shaped({"vessels:glass_bottle 4",
                      {{"", "", ""}, {"default:glass", "", "default:glass"}, {"", "default:glass", ""}}});
}

void Vessels::register_shelf(const Default& default_) {
  const Tile wood = "default_wood.png", shelves = "vessels_shelf.png";
  builtin.register_node(
      "vessels:shelf",
      {
          .description = "Potion Shelf",
          .groups = {{"choppy", 3}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}},
          .tiles = {wood, wood, wood, wood, shelves, shelves},
          .paramtype2 = ParamType2::facedir,
          .is_ground_content = false,
          .sounds = node_sound_wood_defaults(),
          .on_construct = [this](NodePos pos) { construct_shelf(pos); },
          .can_dig = [this](const Dig& dig) { return map.inventory(dig.pos).is_empty("vessels"); },
          .on_blast =
              [&default_](NodePos pos) {
                return default_.blast_container(pos, {"vessels"}, "vessels:shelf");
              },
          .inventory = shelf_rules(default_),
      });
  const std::vector<std::string> planks(3, "group:wood"), vessels(3, "group:vessel");
  recipes.add_shaped({"vessels:shelf", {planks, vessels, planks}});
  recipes.add_fuel({"vessels:shelf", 30});
}

void Vessels::construct_shelf(NodePos pos) {
  map.meta(pos).set("formspec", shelf_form("vessels").layout());
  map.inventory(pos).set_size("vessels", shelf_slots);
}

}  // namespace loam
