/*
 * Registers the base items that are neither nodes nor tools. Plain materials come from a table and
 * differ only in name, description and groups, while the fish and the snowball are written out
 * because using them does something. The snowball's handler passes each use on to the Snowballs
 * object that the caller supplies.
 */
#include "games/default/files/default/catalogue.h"
#include "games/default/files/default/snowballs.h"

namespace loam {
namespace {

void register_materials(Builtin& builtin) {
  // The short name serves twice, for the item's full name through base_name and for its picture
  // through base_picture, so an item and its picture must be named alike.
  struct Row {
    std::string_view name, description;
    Groups groups;
  };
  // A row that ends after the description leaves its groups empty, as for the diamond.
  const Row rows[] = {
      {"stick", "Stick", {{"stick", 1}, {"flammable", 2}}},
      {"paper", "Paper", {{"flammable", 3}}},
      {"coal_lump", "Coal Lump", {{"coal", 1}, {"flammable", 1}}},
      {"charcoal_lump", "Charcoal Lump", {{"coal", 1}, {"flammable", 1}}},
      {"diamond", "Diamond"},
      {"clay_lump", "Clay Lump"},
      {"steel_ingot", "Steel Ingot"},
      {"gold_ingot", "Gold Ingot"},
      {"emerald", "Emerald"},
      {"clay_brick", "Clay Brick"},
      {"gunpowder", "Gunpowder"},
      {"bone", "Bone"},
      {"glowstone_dust", "Glowstone Dust"},
      {"sugar", "Sugar"},
      {"quartz_crystal", "Quartz Crystal"},
      {"flint", "Flint"},
  };
  for (const Row& row : rows) {
    builtin.register_craftitem(base_name(row.name), {
                                                        .description = std::string(row.description),
                                                        .groups = row.groups,
                                                        .inventory_image = base_picture(row.name),
                                                    });
  }
}

}  // namespace

void register_base_craftitems(Builtin& builtin, Snowballs& snowballs) {
  register_materials(builtin);
  // Raw fish passes 2 to item_eat and cooked fish 4, so cooking doubles the value.
  builtin.register_craftitem("default:fish_raw", {
                                                     .description = "Raw Fish",
                                                     .groups = {{"food", 1}},
                                                     .inventory_image = "default_fish.png",
                                                     .on_use = builtin.item_eat(2),
                                                 });
  builtin.register_craftitem("default:fish", {
                                                 .description = "Cooked Fish",
                                                 .groups = {{"food", 1}},
                                                 .inventory_image = "default_fish_cooked.png",
                                                 .on_use = builtin.item_eat(4),
                                             });
  // The handler keeps a reference to `snowballs`, not a copy, so that object must live as long as
  // the item can be used. Default holds it among its parts.
  builtin.register_craftitem(
      "default:snowball",
      {
          .description = "Snowball",
          .groups = {{"flammable", 3}},
          .inventory_image = "default_snowball.png",
          .stack_max = 16,
          .on_use = [&snowballs](const Use& use) { return snowballs.snow_shoot_snowball(use); },
      });
}

}  // namespace loam
