/*
 * Keeps the recipes as they were given and answers every query through an index that is built on
 * demand. Adding a recipe drops the index, so a long run of additions costs one rebuild at the
 * next query.
 */
#include "engine/items/recipes.h"

#include "engine/items/recipe_index.h"

namespace loam {

Recipes::Recipes(const ItemTypes& types) : types_(types) {}

// Defined here because destroying the index needs its complete type, which the header only
// declares.
Recipes::~Recipes() = default;

void Recipes::add_shaped(ShapedRecipe recipe) { add(std::move(recipe)); }
void Recipes::add_shapeless(ShapelessRecipe recipe) { add(std::move(recipe)); }
void Recipes::add_cooking(CookingRecipe recipe) { add(std::move(recipe)); }
void Recipes::add_fuel(FuelRecipe recipe) { add(std::move(recipe)); }

void Recipes::add(Recipe recipe) {
  recipes_.push_back(std::move(recipe));
  index_.reset();
}

const RecipeIndex& Recipes::index() const {
  // A new revision of the item types can change what names resolve to, so the index is rebuilt
  // then too.
  if (!index_ || indexed_revision_ != types_.revision()) {
    index_ = std::make_unique<RecipeIndex>(types_, recipes_);
    indexed_revision_ = types_.revision();
  }
  return *index_;
}

std::optional<Crafted> Recipes::craft(std::span<const ItemStack> grid, int width) const {
  return index().use(CraftMethod::grid, grid, width);
}

std::optional<Crafted> Recipes::cook(const ItemStack& input) const {
  return index().use(CraftMethod::cooking, {&input, 1}, 1);
}

std::optional<Crafted> Recipes::burn(const ItemStack& fuel) const {
  return index().use(CraftMethod::fuel, {&fuel, 1}, 1);
}

}  // namespace loam
