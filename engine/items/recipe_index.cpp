/*
 * Turns recipes into entries with resolved ingredients and finds the one that a grid of stacks
 * satisfies. Each entry is filed under a hash, made either from the sum of its ingredients' names
 * or, once a group is involved, from their number. A lookup reduces the grid to its filled cells,
 * makes the same two hashes and tests only the entries on those shelves. The entry that fits is
 * then applied to a copy of the grid, so the caller's stacks stay as they were.
 */
#include "engine/items/recipe_index.h"

#include <algorithm>

#include "engine/core/random.h"

namespace loam {
namespace {

constexpr std::string_view group_prefix = "group:";

/// Summed over the ingredients, so that their order does not matter.
std::uint64_t name_key(std::string_view name) { return std::hash<std::string_view>()(name); }

// Mixing in the method keeps a cooking recipe and a grid recipe for the same item on different
// shelves.
std::uint64_t shelf_key(CraftMethod method, std::uint64_t key) {
  return mix_seed(key, static_cast<int>(method));
}

/// Gives every ingredient a stack of its own. An ingredient may take another's stack if that one finds a new
/// one.
template <typename Accepts>
class Pairing {
 public:
  Pairing(std::size_t count, Accepts accepts) : accepts_(accepts), takers_(count), tried_(count) {}

  // An ingredient that has a stack may be moved to another but never loses its place. So the first
  // one that finds none, even by moving others, proves that no full pairing exists.
  bool is_possible() {
    for (std::size_t ingredient = 0; ingredient < takers_.size(); ++ingredient) {
      // The marks belong to one search. Left over from the last ingredient, they would hide stacks
      // that can be reached now.
      std::fill(tried_.begin(), tried_.end(), false);
      if (!find_stack_for(ingredient)) return false;
    }
    return true;
  }

 private:
  bool find_stack_for(std::size_t ingredient) {
    // The number of ingredients also serves as the number of stacks, so the two must be equal.
    // `fits` checks that first.
    for (std::size_t stack = 0; stack < takers_.size(); ++stack) {
      if (tried_[stack] || !accepts_(ingredient, stack)) continue;
      // Marked before the recursion, or two ingredients could push each other off the same stack
      // for ever.
      tried_[stack] = true;
      // Say ingredient 0 took stack 0 but would also accept stack 1, and ingredient 1 accepts only
      // stack 0. Ingredient 1 asks for stack 0, ingredient 0 moves to stack 1, and stack 0 is free
      // to take.
      if (takers_[stack] && !find_stack_for(*takers_[stack])) continue;
      takers_[stack] = ingredient;
      return true;
    }
    return false;
  }

  Accepts accepts_;
  std::vector<std::optional<std::size_t>> takers_;
  std::vector<bool> tried_;
};

}  // namespace

// "group:a,b" gives the groups a and b and leaves the name empty. Any other text gives a name and
// no groups, and `accepts` tells the two kinds apart by that.
RecipeIndex::Ingredient::Ingredient(const ItemTypes& types, std::string_view text) {
  if (text.starts_with(group_prefix)) {
    for (std::string_view group : split(text.substr(group_prefix.size()), ',')) groups.emplace_back(group);
  } else {
    name = types.stack(text).name();
  }
}

bool RecipeIndex::Ingredient::accepts(const ItemStack& stack) const {
  if (groups.empty()) return stack.name() == name;
  return std::all_of(groups.begin(), groups.end(),
                     [&](const std::string& group) { return stack.group(group) != 0; });
}

// Recipes are filed in the order given, and `latest_fit` relies on that order to let the later one
// win.
RecipeIndex::RecipeIndex(const ItemTypes& types, std::span<const Recipe> recipes) : types_(types) {
  for (const Recipe& recipe : recipes) std::visit([this](const auto& kind) { add(kind); }, recipe);
}

// Ingredients and cells are added together, row by row. `use` collects the grid's stacks in the
// same order, which lets `fits` compare them index by index.
void RecipeIndex::add(const ShapedRecipe& recipe) {
  Entry entry{.output = types_.stack(recipe.output)};
  for (int row = 0; row < std::ssize(recipe.rows); ++row) {
    for (int column = 0; column < std::ssize(recipe.rows[row]); ++column) {
      if (recipe.rows[row][column].empty()) continue;
      entry.ingredients.emplace_back(types_, recipe.rows[row][column]);
      entry.shape.push_back({row, column});
    }
  }
  move_to_corner(entry.shape);
  file(CraftMethod::grid, std::move(entry), recipe.replacements);
}

// The shape stays empty, which tells `fits` that any arrangement will do.
void RecipeIndex::add(const ShapelessRecipe& recipe) {
  Entry entry{.output = types_.stack(recipe.output)};
  for (const std::string& input : recipe.inputs) {
    if (!input.empty()) entry.ingredients.emplace_back(types_, input);
  }
  file(CraftMethod::grid, std::move(entry), recipe.replacements);
}

void RecipeIndex::add(const CookingRecipe& recipe) {
  file(CraftMethod::cooking,
       {.ingredients = {Ingredient(types_, recipe.input)},
        .output = types_.stack(recipe.output),
        .time = recipe.time},
       recipe.replacements);
}

void RecipeIndex::add(const FuelRecipe& recipe) {
  file(CraftMethod::fuel, {.ingredients = {Ingredient(types_, recipe.input)}, .time = recipe.time},
       recipe.replacements);
}

void RecipeIndex::file(CraftMethod method, Entry entry, std::span<const Replacement> replacements) {
  for (const auto& [ingredient, leaves] : replacements) {
    entry.replacements.emplace_back(Ingredient(types_, ingredient), types_.stack(leaves));
  }
  std::uint64_t names = 0;
  bool has_groups = false;
  for (const Ingredient& ingredient : entry.ingredients) {
    // A sum counts repeats and ignores order: two sticks and a coal add the stick's hash twice
    // wherever they lie. Wrapping round does no harm, as the lookup wraps alike.
    names += name_key(ingredient.name);
    has_groups |= !ingredient.groups.empty();
  }
  // One group is enough to file by count, because the grid shows only item names and could not
  // reproduce a key made from a group.
  auto& shelf = has_groups ? by_count_[shelf_key(method, entry.ingredients.size())]
                           : by_names_[shelf_key(method, names)];
  shelf.push_back(std::move(entry));
}

void RecipeIndex::move_to_corner(std::vector<Cell>& shape) {
  if (shape.empty()) return;
  // The cells come row by row, so the first has the lowest row and only the column must be
  // searched for. Cells (1,2) and (2,1) have their corner at (1,1) and become (0,1) and (1,0).
  Cell corner = shape.front();
  for (const Cell& cell : shape) corner.column = std::min(corner.column, cell.column);
  for (Cell& cell : shape) cell = {cell.row - corner.row, cell.column - corner.column};
}

std::optional<Crafted> RecipeIndex::use(CraftMethod method, std::span<const ItemStack> grid,
                                        int width) const {
  // Also guards the divisions by the width below.
  if (width <= 0) return std::nullopt;
  Input input;
  input.stacks.reserve(grid.size());
  input.shape.reserve(grid.size());
  std::uint64_t names = 0;
  for (int slot = 0; slot < std::ssize(grid); ++slot) {
    if (grid[slot].empty()) continue;
    input.stacks.push_back(&grid[slot]);
    // In a grid of width 3, slot 5 is row 1, column 2.
    input.shape.push_back({slot / width, slot % width});
    names += name_key(grid[slot].name());
  }
  if (input.stacks.empty()) return std::nullopt;
  move_to_corner(input.shape);

  // Recipes that name all their items are tried first, so one with groups is considered only when
  // none of them fits, however late it was added.
  const Entry* entry = latest_fit(by_names_, shelf_key(method, names), input);
  if (!entry) entry = latest_fit(by_count_, shelf_key(method, input.stacks.size()), input);
  if (!entry) return std::nullopt;
  return consume(*entry, grid);
}

const RecipeIndex::Entry* RecipeIndex::latest_fit(const Shelves& shelves, std::uint64_t key,
                                                  const Input& input) {
  const auto shelf = shelves.find(key);
  if (shelf == shelves.end()) return nullptr;
  // Searched from the back, where the latest recipes are. A shared key is only a hint, so each
  // candidate is still tested in full.
  const auto found = std::find_if(shelf->second.rbegin(), shelf->second.rend(),
                                  [&](const Entry& entry) { return fits(entry, input); });
  return found == shelf->second.rend() ? nullptr : &*found;
}

bool RecipeIndex::fits(const Entry& entry, const Input& input) {
  const auto& [stacks, shape] = input;
  const std::vector<Ingredient>& wanted = entry.ingredients;
  if (wanted.size() != stacks.size()) return false;
  if (!entry.shape.empty()) {
    // Both shapes are counted from their corners, so equal shapes match wherever they lie in the
    // grid.
    return entry.shape == shape && std::equal(wanted.begin(), wanted.end(), stacks.begin(),
                                              [](const Ingredient& ingredient, const ItemStack* stack) {
                                                return ingredient.accepts(*stack);
                                              });
  }
  // Most recipes fail this test, which is far cheaper than pairing.
  for (const Ingredient& ingredient : wanted) {
    if (std::none_of(stacks.begin(), stacks.end(),
                     [&](const ItemStack* stack) { return ingredient.accepts(*stack); })) {
      return false;
    }
  }
  const auto accepts = [&](std::size_t ingredient, std::size_t stack) {
    return wanted[ingredient].accepts(*input.stacks[stack]);
  };
  // Each ingredient accepting some stack is not enough: two ingredients may both depend on the
  // same one.
  return Pairing(wanted.size(), accepts).is_possible();
}

Crafted RecipeIndex::consume(const Entry& entry, std::span<const ItemStack> grid) {
  Crafted crafted{.output = entry.output, .time = entry.time, .inputs_after = {grid.begin(), grid.end()}};
  // A copy to strike replacements from, so that each serves one slot. To get two buckets back from
  // two slots, a recipe must list the replacement twice.
  auto unused = entry.replacements;
  for (ItemStack& slot : crafted.inputs_after) {
    if (slot.empty()) continue;
    const auto replacement = std::find_if(
        unused.begin(), unused.end(), [&](const auto& candidate) { return candidate.first.accepts(slot); });
    // One item goes from each filled slot, whatever its count. The replacement was looked up
    // before this, while the slot surely still held its item. A single item leaves room for the
    // replacement, while a stack of 3 keeps 2 and sends it to the extras.
    slot.set_count(slot.count() - 1);
    if (replacement == unused.end()) continue;
    (slot.empty() ? slot : crafted.extras.emplace_back()) = replacement->second;
    unused.erase(replacement);
  }
  return crafted;
}

}  // namespace loam
