/*
 * Registers a tool for each pairing of a piece with a material, and a shaped recipe where the
 * material has an ingredient. The tables are matched by position: `pieces`, the `levels` of each
 * material and `Armor::elements` must keep the same order, or a piece would get the group and
 * rating of another slot.
 */
#include "games/default/files/armorix/armorix.h"

namespace loam {
namespace {

struct Piece {
  std::string_view name, description;
  /// The rows of its recipe, with an M for the material and a dot for an empty cell.
  std::array<std::string_view, 3> shape;
};

/// In the order of `Armor::elements`.
constexpr Piece pieces[] = {
    {"helmet", "Helmet", {"MMM", "M.M", "..."}},
    {"chestplate", "Chestplate", {"M.M", "MMM", "MMM"}},
    {"leggings", "Leggings", {"MMM", "M.M", "M.M"}},
    {"boots", "Boots", {"M.M", "M.M"}},
};

struct Material {
  std::string_view name, description;
  // One rating for each piece, in the order of `pieces`: steel gives 10 for the helmet, 20 for the
  // chestplate, 15 for the leggings and 10 for the boots.
  std::array<int, std::size(pieces)> levels;
  // `heal` is added up over the worn pieces and weighed against a random roll at each hit; `use`
  // is the wear that one hit adds to the piece.
  int heal, use;
  /// Empty for one that cannot be crafted.
  std::string_view ingredient;
};

// clang-format off
constexpr Material materials[] = {
    {"leather", "Leather", { 5, 15, 10,  5},  0, 100, "mobs:leather"},
    {"steel",   "Steel",   {10, 20, 15, 10},  5, 250, "default:steel_ingot"},
    {"gold",    "Golden",  {15, 25, 20, 15}, 10, 500, "default:gold_ingot"},
    {"diamond", "Diamond", {20, 30, 25, 20}, 15, 750, "default:diamond"},
    {"chain",   "Chain",   {15, 25, 20, 15}, 10, 500, ""},
};
// clang-format on

std::vector<std::vector<std::string>> recipe_rows(const Piece& piece, const Material& material) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string_view line : piece.shape) {
    // The boots name only two rows, so their third is empty and is left out of the recipe. The
    // helmet's row of dots is not empty and stays, as three empty cells.
    if (line.empty()) continue;
    auto& row = rows.emplace_back();
    for (const char cell : line) row.emplace_back(cell == 'M' ? material.ingredient : "");
  }
  return rows;
}

}  // namespace

void Armor::register_pieces() {
  for (std::size_t element = 0; element < elements.size(); ++element) {
    const Piece& piece = pieces[element];
    for (const Material& material : materials) {
      // Steel and the helmet give "helmet_steel". The material must come last, after an
      // underscore, because `Outfit` reads it from there to recognize a full set.
      const std::string name = cat(piece.name, '_', material.name);
      builtin.register_tool(cat("armorix:", name),
                            {
                                .description = cat(material.description, ' ', piece.description),
                                .groups = {{cat("armor_", elements[element]), material.levels[element]},
                                           {"armor_heal", material.heal},
                                           {"armor_use", material.use}},
                                .inventory_image = cat("armorix_inv_", name, ".png"),
                            });
      if (!material.ingredient.empty())
        recipes.add_shaped({cat("armorix:", name), recipe_rows(piece, material)});
    }
  }
}

}  // namespace loam
