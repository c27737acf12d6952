#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/items/recipes.h"

namespace loam {

enum class CraftMethod { grid, cooking, fuel };

/// The recipes with their names resolved, filed so that a lookup tries only a few of them.
/// It holds for the item types as they were when it was made.
class RecipeIndex {
 public:
  RecipeIndex(const ItemTypes& types, std::span<const Recipe> recipes);

  std::optional<Crafted> use(CraftMethod method, std::span<const ItemStack> grid, int width) const;

 private:
  struct Ingredient {
    Ingredient(const ItemTypes& types, std::string_view text);
    bool accepts(const ItemStack& stack) const;

    std::string name;
    std::vector<std::string> groups;
  };

  /// A cell of a shape or a grid, counted from the corner of the box around the filled ones.
  struct Cell {
    int row = 0, column = 0;
    bool operator==(const Cell&) const = default;
  };

  struct Entry {
    std::vector<Ingredient> ingredients;
    /// One for each ingredient; none when their places do not matter.
    std::vector<Cell> shape;
    ItemStack output;
    double time = 0;
    std::vector<std::pair<Ingredient, ItemStack>> replacements;
  };

  /// The filled cells of a grid, row by row.
  struct Input {
    std::vector<const ItemStack*> stacks;
    std::vector<Cell> shape;
  };

  using Shelves = std::unordered_map<std::uint64_t, std::vector<Entry>>;

  void add(const ShapedRecipe& recipe);
  void add(const ShapelessRecipe& recipe);
  void add(const CookingRecipe& recipe);
  void add(const FuelRecipe& recipe);
  void file(CraftMethod method, Entry entry, std::span<const Replacement> replacements);

  static void move_to_corner(std::vector<Cell>& shape);
  static const Entry* latest_fit(const Shelves& shelves, std::uint64_t key, const Input& input);
  static bool fits(const Entry& entry, const Input& input);
  static Crafted consume(const Entry& entry, std::span<const ItemStack> grid);

  const ItemTypes& types_;
  /// Recipes without groups are filed by their ingredients' names, the others by how many they have.
  Shelves by_names_, by_count_;
};

}  // namespace loam
