/*
 * Registers a dye item for each colour, with recipes that make dyes from flowers, coal, bone and
 * lapis, and recipes that mix two dyes into a third. Item names, groups and textures are all built
 * from the colour's name, so the names in the mixing table must match those in Dye::dyes.
 */
#include "games/default/files/dye/dye.h"

namespace loam {
namespace {

struct Mix {
  // The mixing recipes are shapeless, so each pair is listed in one order only.
  std::string_view first, second, gives;
};

// clang-format off
constexpr Mix mixes[] = {
    {"red",     "blue",       "violet"},
    {"yellow",  "red",        "orange"},
    {"yellow",  "blue",       "green"},
    {"yellow",  "violet",     "dark_grey"},
    {"blue",    "orange",     "dark_grey"},
    {"cyan",    "yellow",     "green"},
    {"cyan",    "magenta",    "blue"},
    {"yellow",  "magenta",    "red"},
    {"red",     "green",      "brown"},
    {"magenta", "blue",       "violet"},
    {"green",   "blue",       "cyan"},
    {"pink",    "violet",     "magenta"},
    {"white",   "black",      "grey"},
    {"grey",    "black",      "dark_grey"},
    {"green",   "black",      "dark_green"},
    {"orange",  "black",      "brown"},
    {"white",   "red",        "pink"},
    {"white",   "dark_grey",  "grey"},
    {"white",   "dark_green", "green"},
};
// clang-format on

}  // namespace

Dye::Dye(Builtin& builtin) : Services(builtin) {
  for (const auto& [color, description] : dyes) {
    builtin.register_craftitem(cat("dye:", color), {
                                                       .description = cat(description, " Dye"),
                                                       .groups = {{"dye", 1}, {cat("color_", color), 1}},
                                                       .inventory_image = cat("dye_", color, ".png"),
                                                   });
    recipes.add_shaped({cat("dye:", color, " 4"), {{cat("group:flower,color_", color)}}});
  }

  recipes.add_shaped({"dye:black 4", {{"group:coal"}}});
  recipes.add_shaped({"dye:white 3", {{"default:bone"}}});
  // One block gives nine dyes and nine dyes give the block back, so nothing is gained or lost.
  recipes.add_shaped({"dye:blue 9", {{"default:lapisblock"}}});
  const std::vector<std::string> blue_row(3, "dye:blue");
  recipes.add_shaped({"default:lapisblock", {blue_row, blue_row, blue_row}});

  for (const Mix& mix : mixes) {
    // Two dyes go in and two come out: red and blue give two violet.
    recipes.add_shapeless({cat("dye:", mix.gives, " 2"), {cat("dye:", mix.first), cat("dye:", mix.second)}});
  }
}

}  // namespace loam
