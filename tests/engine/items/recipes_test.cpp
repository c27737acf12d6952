/*
 * Checks how a crafting grid, a fuel or a cooking input is matched to a recipe. The fixture turns
 * a comma-separated line into a grid three slots wide and returns the output as an item string,
 * empty if nothing matches. Oak is both wood and dark while birch is only wood, so one item can
 * fit several ingredients. Recipes keep names and look them up in the types they were built with.
 */
#include "engine/items/recipes.h"

#include "tests/world.h"

namespace loam {
namespace {

class RecipesTest : public testing::Test {
 protected:
  RecipesTest() {
    types.add({.groups = {{"wood", 1}, {"dark", 1}}, .name = "oak"});
    types.add({.groups = {{"wood", 1}}, .name = "birch"});
  }

  /// The grid's slots, parted by commas.
  std::optional<Crafted> craft(std::string_view slots) const {
    // Slots missing at the end count as empty, so ",oak,,birch,oak" describes the two upper rows.
    std::vector<ItemStack> grid;
    for (std::string_view item : split(slots, ',')) grid.push_back(types.stack(item));
    return recipes.craft(grid, 3);
  }
  std::string output(std::string_view slots) const {
    return craft(slots).value_or(Crafted{}).output.to_string();
  }

  ItemTypes types;
  // The recipes refer to the types, so types has to be declared first.
  Recipes recipes{types};
};

TEST_F(RecipesTest, AShapeMayLieAnywhereButIsNeitherMirroredNorWrapped) {
  // The empty row and column around the shape do not count, which leaves two by two slots: oak at
  // the upper right, wood and oak below.
  recipes.add_shaped({"hook 2", {{"", "", ""}, {"", "", "oak"}, {"", "group:wood", "oak"}}});
  EXPECT_EQ(output(",oak,,birch,oak"), "hook 2");
  EXPECT_EQ(output(",,,,,oak,,oak,oak"), "hook 2");
  // In turn these are the mirrored shape, one that runs over the edge of a row, one with an oak
  // too many, one with birch where only oak fits, and an empty grid.
  for (const char* grid :
       {"oak,,,oak,birch", "oak,,birch,oak", ",oak,,birch,oak,oak", ",birch,,oak,oak", ""}) {
    EXPECT_EQ(output(grid), "") << grid;
  }
}

TEST_F(RecipesTest, EachShapelessIngredientNeedsAStackOfItsOwn) {
  recipes.add_shapeless({"mix", {"group:wood", "group:wood,dark"}});
  // Oak fits both ingredients but birch only the first. Giving the first ingredient the first
  // stack that fits would use up the oak and fail, so the matching has to try other assignments.
  EXPECT_EQ(output("oak,,,,birch"), "mix");
  EXPECT_EQ(output("birch,oak"), "mix");
  EXPECT_EQ(output("birch,birch"), "");
  EXPECT_EQ(output("oak,stone"), "");
  // Two oaks in one slot are still one stack and can serve one ingredient only.
  EXPECT_EQ(output("oak 2"), "");
}

TEST_F(RecipesTest, ANameBeatsAGroupAndAmongEqualsTheLaterWins) {
  recipes.add_fuel({"oak", 1});
  recipes.add_fuel({"oak", 2});
  recipes.add_fuel({"group:wood", 3});
  recipes.add_fuel({"group:wood", 4});
  // The group recipes were added last, yet the named ones win for oak, and of those the later, 2.
  // Birch has only the group to go by and gets the later one there, 4.
  EXPECT_EQ(recipes.burn(types.stack("oak"))->time, 2);
  EXPECT_EQ(recipes.burn(types.stack("birch"))->time, 4);
  EXPECT_FALSE(recipes.cook(types.stack("oak")));
}

TEST_F(RecipesTest, NamesAreResolvedAnewWhenTheTypesChange) {
  recipes.add_shapeless({"plank", {"log"}});
  // This first attempt makes the recipes look up their names while "log" is still unknown. A
  // result kept from here would make the last check fail.
  EXPECT_EQ(output("oak"), "");
  types.add_alias("log", "oak");
  types.add_alias("plank", "birch");
  EXPECT_EQ(output("oak"), "birch");
}

TEST_F(RecipesTest, AReplacementTakesTheEmptiedSlotOrComesExtra) {
  recipes.add_shapeless({"cake", {"milk", "milk", "milk"}, {{"milk", "bucket"}, {"milk", "bucket"}}});
  // The first slot is emptied and takes a bucket. The second still holds two milks, so its bucket
  // has no place and becomes an extra. Both replacements are then used up, and the third slot
  // stays empty.
  const Crafted crafted = craft("milk,milk 3,milk").value();
  EXPECT_THAT(crafted.inputs_after, ElementsAre(types.stack("bucket"), types.stack("milk 2"), ItemStack()));
  EXPECT_THAT(crafted.extras, ElementsAre(types.stack("bucket")));
}

}  // namespace
}  // namespace loam
