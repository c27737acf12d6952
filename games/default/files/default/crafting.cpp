// What the base catalogue's items are made of, cook into and burn for.
#include "games/default/files/default/catalogue.h"

namespace loam {
namespace {

// One ingredient and what it becomes. The input stands first here, while the shaped and cooking
// recipes take the output first, so the loops that read these tables swap the two.
struct Conversion {
  const char* input;
  const char* output;
};

// One item alone in the grid. A number after the output's name is its count, so one tree gives
// four wood.
constexpr Conversion from_one[] = {
    {"default:tree", "default:wood 4"},
    {"default:jungletree", "default:junglewood 4"},
    {"default:pine_tree", "default:pine_wood 4"},
    {"default:acacia_tree", "default:acacia_wood 4"},
    {"default:birch_tree", "default:birch_wood 4"},
    {"default:brick", "default:clay_brick 4"},
    {"default:glowstone", "default:glowstone_dust 4"},
    {"default:sugarcane", "default:sugar"},
};

// Four of the input in a 2 by 2 square. Clay bricks and glowstone dust have their way back in
// from_one, four for one; the other rows cannot be undone by crafting.
constexpr Conversion from_four[] = {
    {"group:sand", "default:sandstone"},
    {"default:clay_lump", "default:clay"},
    {"default:clay_brick", "default:brick"},
    {"default:stone", "default:stonebrick"},
    {"default:glowstone_dust", "default:glowstone"},
    {"default:quartz_crystal", "default:quartz_block"},
};

/// Each block comes apart into its nine again.
constexpr Conversion from_nine[] = {
    {"default:diamond", "default:diamondblock"},   {"default:coal_lump", "default:coalblock"},
    {"default:steel_ingot", "default:steelblock"}, {"default:gold_ingot", "default:goldblock"},
    {"default:emerald", "default:emeraldblock"},   {"default:snowball", "default:snowblock"},
};

// Eight of the input around the middle cell.
constexpr Conversion from_a_ring[] = {
    {"group:wood", "default:chest"},
    {"group:stone", "default:furnace"},
};

// A row sets no cooking time, so all of these take whatever add_cooking assumes for a recipe
// without one.
constexpr Conversion by_cooking[] = {
    {"group:sand", "default:glass"},
    {"default:cobble", "default:stone"},
    {"default:stone_with_iron", "default:steel_ingot"},
    {"default:stone_with_gold", "default:gold_ingot"},
    {"default:clay_lump", "default:clay_brick"},
    {"default:clay", "default:hardened_clay"},
    {"default:fish_raw", "default:fish"},
    {"group:tree", "default:charcoal_lump"},
    {"default:stone_with_coal", "default:coal_lump"},
    {"default:stone_with_diamond", "default:diamond"},
    {"default:stonebrick", "default:stonebrickcracked"},
};

// The material is the ending of the tool names, as in "default:pick_steel"; the ingredient is what
// fills the head's cells in the grid.
struct ToolHead {
  const char* material;
  const char* ingredient;
};

constexpr ToolHead tool_heads[] = {
    {"wood", "group:wood"},         {"stone", "group:stone"},       {"steel", "default:steel_ingot"},
    {"gold", "default:gold_ingot"}, {"diamond", "default:diamond"},
};

struct Fuel {
  const char* input;
  double seconds;
};

// Burning times for one item. A coal block gives 800 seconds, more than the 9 * 80 = 720 of the
// lumps it is made from.
constexpr Fuel fuels[] = {
    {"group:tree", 15},        {"default:fence_wood", 15},    {"group:wood", 15},
    {"group:leaves", 5},       {"default:bookshelf", 30},     {"default:torch", 7},
    {"default:chest", 15},     {"group:sapling", 5},          {"default:coalblock", 800},
    {"default:coal_lump", 80}, {"default:charcoal_lump", 80}, {"default:junglesapling", 5},
    {"default:book", 5},       {"default:book_written", 5},   {"default:dry_shrub", 5},
    {"group:stick", 3},        {"default:pick_wood", 6},      {"default:shovel_wood", 4},
    {"default:axe_wood", 6},   {"default:sword_wood", 5},
};

using Row = std::vector<std::string>;

// Tools and household goods name the stick itself, not its group, so other items of "group:stick"
// do not fit these recipes.
constexpr auto stick = "default:stick";

// The outer vector holds the rows: square(2, "default:clay") gives two rows of two cells each.
std::vector<Row> square(int side, const char* ingredient) { return std::vector(side, Row(side, ingredient)); }

std::vector<Row> ring(const char* rim, const char* middle = "") {
  return {{rim, rim, rim}, {rim, middle, rim}, {rim, rim, rim}};
}

void add_blocks(Recipes& recipes) {
  for (const auto& [input, output] : from_one) recipes.add_shaped({output, square(1, input)});
  for (const auto& [input, output] : from_four) recipes.add_shaped({output, square(2, input)});
  for (const auto& [input, output] : from_a_ring) recipes.add_shaped({output, ring(input)});
  for (const auto& [item, block] : from_nine) {
    recipes.add_shaped({block, square(3, item)});
    // The reverse of the line above: a diamond block alone gives "default:diamond 9", so nothing
    // is lost either way.
    recipes.add_shaped({cat(item, " 9"), square(1, block)});
  }
}

void add_tools(Recipes& recipes) {
  // Each row yields four tools. For "stone" the pick takes three of "group:stone" and two sticks,
  // the shovel one and two, the axe three and two, and the sword two and one.
  for (const auto& [material, head] : tool_heads) {
    recipes.add_shaped(
        {cat("default:pick_", material), {{head, head, head}, {"", stick, ""}, {"", stick, ""}}});
    recipes.add_shaped({cat("default:shovel_", material), {{head}, {stick}, {stick}}});
    recipes.add_shaped({cat("default:axe_", material), {{head, head}, {head, stick}, {"", stick}}});
    recipes.add_shaped({cat("default:sword_", material), {{head}, {head}, {stick}}});
  }
  constexpr auto line = "farming:string";
  recipes.add_shaped({"default:pole", {{"", "", stick}, {"", stick, line}, {stick, "", line}}});
}

void add_household_goods(Recipes& recipes) {
  constexpr auto wood = "group:wood", paper = "default:paper";
  // Mind the brackets: Row(3, wood) is a row of three equal cells, while Row{stick, "", stick}
  // lists its cells one by one. A row of one cell makes a recipe one column wide.
  const ShapedRecipe goods[] = {
      {"default:mossycobble", {Row{"default:cobble", "default:vine"}}},
      {"default:stonebrickmossy", {Row{"default:stonebrick", "default:vine"}}},
      {"default:stick 4", {Row{wood}, Row{wood}}},
      {"default:torch 4", {Row{"default:coal_lump"}, Row{stick}}},
      {"default:torch 4", {Row{"default:charcoal_lump"}, Row{stick}}},
      {paper, {Row(3, "default:sugarcane")}},
      {"default:book", {Row{paper}, Row{paper}, Row{paper}}},
      {"default:bookshelf", {Row(3, wood), Row(3, "default:book"), Row(3, wood)}},
      {"default:ladder", {Row{stick, "", stick}, Row(3, stick), Row{stick, "", stick}}},
      {"default:apple_gold", ring("default:gold_ingot", "default:apple")},
      {"default:quartz_pillar 2", {Row{"default:quartz_block"}, Row{"default:quartz_block"}}},
  };
  for (const ShapedRecipe& recipe : goods) recipes.add_shaped(recipe);
}

}  // namespace

// Recipes refer to items by name or group only, so a new tool material needs its row in tool_heads
// and also the registration of the four tools it names.
void register_base_recipes(Recipes& recipes) {
  add_blocks(recipes);
  add_tools(recipes);
  add_household_goods(recipes);
  recipes.add_shapeless({"default:gunpowder", {"default:sand", "default:gravel"}});
  for (const auto& [input, output] : by_cooking) recipes.add_cooking({output, input});
  // Fuel recipes have no output, so here the input stays first.
  for (const auto& [input, seconds] : fuels) recipes.add_fuel({input, seconds});
}

}  // namespace loam
