// An ingredient is an item name, "group:a" or "group:a,b" (all of them).
// Where several recipes fit, one that names its items beats one with groups; among equals the later wins.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/items/item_types.h"

namespace loam {

/// What an ingredient leaves behind, such as the bucket of a bucket of lava.
struct Replacement {
  std::string ingredient, leaves;
};

/// Rows from the top, "" for an empty cell. Empty edges are trimmed; the shape may lie anywhere in the grid.
struct ShapedRecipe {
  std::string output;
  std::vector<std::vector<std::string>> rows;
  std::vector<Replacement> replacements;
};

/// The rows of a recipe with one ingredient in the eight outer cells and another in the middle.
inline std::vector<std::vector<std::string>> ring_of(const std::string& outer, const std::string& centre) {
  return {{outer, outer, outer}, {outer, centre, outer}, {outer, outer, outer}};
}

struct ShapelessRecipe {
  std::string output;
  std::vector<std::string> inputs;
  std::vector<Replacement> replacements;
};

struct CookingRecipe {
  std::string output;
  std::string input;
  double time = 3;
  std::vector<Replacement> replacements;
};

struct FuelRecipe {
  std::string input;
  double time = 1;
  std::vector<Replacement> replacements;
};

using Recipe = std::variant<ShapedRecipe, ShapelessRecipe, CookingRecipe, FuelRecipe>;

/// One use of a recipe.
struct Crafted {
  /// Empty for a fuel.
  ItemStack output;
  /// Seconds of cooking or burning.
  double time = 0;
  /// The input slots afterwards. A replacement takes the slot that its ingredient emptied.
  std::vector<ItemStack> inputs_after;
  /// Replacements whose slot is still taken.
  std::vector<ItemStack> extras;
};

class RecipeIndex;

class Recipes {
 public:
  explicit Recipes(const ItemTypes& types);
  ~Recipes();

  /// Names are resolved when the recipe is used, so it may name what is registered later.
  void add_shaped(ShapedRecipe recipe);
  void add_shapeless(ShapelessRecipe recipe);
  void add_cooking(CookingRecipe recipe);
  void add_fuel(FuelRecipe recipe);

  std::optional<Crafted> craft(std::span<const ItemStack> grid, int width) const;
  std::optional<Crafted> cook(const ItemStack& input) const;
  std::optional<Crafted> burn(const ItemStack& fuel) const;

  /// In the order in which they were added.
  const std::vector<Recipe>& all() const { return recipes_; }

 private:
  void add(Recipe recipe);
  const RecipeIndex& index() const;

  const ItemTypes& types_;
  std::vector<Recipe> recipes_;
  mutable std::unique_ptr<RecipeIndex> index_;
  mutable std::uint32_t indexed_revision_ = 0;
};

}  // namespace loam
