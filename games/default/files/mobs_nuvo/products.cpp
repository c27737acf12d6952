/*
 * Registers the items and nodes that belong to mobs, with their recipes, fuels and aliases. Plain
 * craft items are rows of one table that register_product turns into definitions, so a new one
 * needs no more than a row. The egg, the shears and the two nodes are written out because they
 * need settings that a row cannot hold. Recipes come after the items and refer to them by name, so
 * a renamed item has to be changed in both places.
 */
#include "games/default/files/default/sounds.h"
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {
namespace {

// One row for a plain craft item. The name is put after "mobs:" and the image between "mobs_" and
// ".png", and the two can differ: cooked pork is mobs:pork but shows mobs_pork_cooked.png.
struct Product {
  std::string_view name, description, image;
  /// Hit points; 0 for what cannot be eaten.
  int food = 0;
  // Groups beyond the common ones, each set with a rating of 1. Rows may fill none, one or both.
  std::array<std::string_view, 2> groups;
};

// clang-format off
constexpr Product products[] = {
    {"nametag",           "Name Tag",            "nametag"},
    {"leather",           "Leather",             "leather"},
    {"rabbit_hide",       "Rabbit Hide",         "rabbit_hide"},
    {"protector",         "Mob Protection Rune", "protector"},
    {"meat_raw",          "Raw Meat",            "meat_raw",          3, {"food_meat_raw"}},
    {"meat",              "Cooked Meat",         "meat",              8, {"food_meat"}},
    {"pork_raw",          "Raw Pork",            "pork_raw",          3, {"food_meat_raw"}},
    {"pork",              "Cooked Pork",         "pork_cooked",       8, {"food_meat"}},
    {"rabbit_raw",        "Raw Rabbit",          "rabbit_raw",        3, {"food_meat_raw", "food_rabbit_raw"}},
    {"rabbit_cooked",     "Cooked Rabbit",       "rabbit_cooked",     5, {"food_meat", "food_rabbit"}},
    {"chicken_egg_fried", "Fried Egg",           "chicken_egg_fried", 2},
    {"chicken_raw",       "Raw Chicken",         "chicken_raw",       2, {"food_meat_raw", "food_chicken_raw"}},
    {"chicken_cooked",    "Cooked Chicken",      "chicken_cooked",    6, {"food_meat", "food_chicken"}},
    {"cheese",            "Cheese",              "cheese",            4, {"food_cheese"}},
    {"rotten_flesh",      "Rotten Flesh",        "rotten_flesh",      1},
};
// clang-format on

void register_product(Builtin& builtin, const Product& product) {
  // Every row becomes flammable, food included.
  ItemDef def{.description = std::string(product.description),
              .groups = {{"flammable", 2}},
              .inventory_image = cat("mobs_", product.image, ".png")};
  // Without food points the item gets neither the food group nor a use, so it cannot be eaten.
  if (product.food > 0) {
    def.groups.set("food", 1);
    def.on_use = builtin.item_eat(product.food);
  }
  for (std::string_view group : product.groups) {
    // An unfilled slot is an empty view, which would otherwise be set as a group without a name.
    if (!group.empty()) def.groups.set(group, 1);
  }
  builtin.register_craftitem(cat("mobs:", product.name), def);
}

void register_nodes(Builtin& builtin) {
  // Not being ground content, the block is meant to be spared when the map generator carves caves.
  builtin.register_node("mobs:cheeseblock", {
                                                .description = "Cheese Block",
                                                .groups = {{"crumbly", 3}},
                                                .tiles = {"mobs_cheeseblock.png"},
                                                .is_ground_content = false,
                                                .sounds = node_sound_dirt_defaults(),
                                            });
  // With walkable off, the web does not block bodies, and the headroom test for spawning counts it
  // as free space. The hindrance lies in its disable_jump and speed groups.
  builtin.register_node("mobs:cobweb", {
                                           .description = "Cobweb",
                                           .groups = {{"snappy", 1}, {"disable_jump", 1}, {"speed", -30}},
                                           .inventory_image = "mobs_cobweb.png",
                                           .drawtype = DrawType::plantlike,
                                           .tiles = {"mobs_cobweb.png"},
                                           .visual_scale = 1.2,
                                           .carries_light = true,
                                           .sunlight_propagates = true,
                                           .walkable = false,
                                           .sounds = node_sound_leaves_defaults(),
                                       });
}

// In the shaped recipes, each inner list is a row of the grid and an empty string is a cell that
// must stay empty.
void add_recipes(Recipes& recipes) {
  // Full rows of three, shared by the recipes below.
  const std::vector<std::string> cheese(3, "mobs:cheese"), stone(3, "default:stone");
  recipes.add_shapeless({"mobs:nametag", {"default:paper", "dye:black", "farming:string"}});
  recipes.add_shapeless({"mobs:leather", std::vector<std::string>(4, "mobs:rabbit_hide")});
  // Nine cheeses make a block and the next recipe gives nine back, so packing loses nothing. If
  // one count changes, the other must follow, or players could multiply cheese.
  recipes.add_shaped({"mobs:cheeseblock", {cheese, cheese, cheese}});
  recipes.add_shaped({"mobs:cheese 9", {{"mobs:cheeseblock"}}});
  recipes.add_shaped(
      {"mobs:shears", {{"", "default:steel_ingot", ""}, {"", "group:stick", "default:steel_ingot"}}});
  recipes.add_shaped(
      {"mobs:protector", {stone, {"default:stone", "default:goldblock", "default:stone"}, stone}});

  // The last number is the cooking time; the two chicken recipes leave it at its default.
  recipes.add_cooking({"mobs:meat", "mobs:meat_raw", 5});
  recipes.add_cooking({"mobs:pork", "mobs:pork_raw", 5});
  recipes.add_cooking({"mobs:rabbit_cooked", "mobs:rabbit_raw", 5});
  recipes.add_cooking({"mobs:chicken_egg_fried", "mobs:chicken_egg"});
  recipes.add_cooking({"mobs:chicken_cooked", "mobs:chicken_raw"});
  // The extra pair is a replacement: the milk bucket is used up and an empty bucket is left in its
  // place.
  recipes.add_cooking({"mobs:cheese", "mobs:bucket_milk", 5, {{"mobs:bucket_milk", "bucket:bucket_empty"}}});

  // The number is the burning time. Four hides burn for 4 * 2 = 8, the leather made from them for
  // 4.
  recipes.add_fuel({"mobs:nametag", 3});
  recipes.add_fuel({"mobs:leather", 4});
  recipes.add_fuel({"mobs:rabbit_hide", 2});
}

}  // namespace

void Mobs::register_products() {
  for (const Product& product : products) register_product(builtin, product);
  // Using the egg throws it, so it is no food until it has been fried. The callback keeps a
  // pointer to this object, which must therefore live as long as the item can be used.
  builtin.register_craftitem(
      "mobs:chicken_egg",
      {
          .description = "Chicken Egg",
          .groups = {{"snappy", 2}, {"dig_immediate", 3}},
          .inventory_image = "mobs_chicken_egg.png",
          .on_use = [this](const Use& use) { return throw_egg(use, "mobs:chicken_egg", egg_impact); },
      });
  builtin.register_tool("mobs:shears", {
                                           .description = "Steel Shears (right-click to shear)",
                                           .groups = {{"flammable", 2}},
                                           .inventory_image = "mobs_shears.png",
                                       });
  register_nodes(builtin);
  add_recipes(recipes);

  // These names stand for other items: mobs:egg resolves to air and so comes to nothing, while
  // both lassos become plain string.
  builtin.register_alias("mobs:egg", "air");
  builtin.register_alias("mobs_monster:rotten_flesh", "mobs:rotten_flesh");
  builtin.register_alias("mobs:magic_lasso", "farming:string");
  builtin.register_alias("mobs:lasso", "farming:string");
}

}  // namespace loam
