/*
 * Turns a table of hoes into tools and tills the ground with them. Each row passes through
 * register_hoe, which binds the row's number of uses into the tool's on_use handler, and that
 * handler leads to hoe_on_use. What can be tilled is read from the pointed node's definition: it
 * needs both the "soil" rating of natural ground and a SoilRule that names its farmland.
 */
#include "games/default/files/farming/farming.h"

namespace loam {
namespace {

struct HoeRow {
  const char *name, *adjective;
  int max_uses;
  const char* material;
  Groups groups;
};

// clang-format off
const HoeRow hoes[] = {
    {"wood",    "Wooden",  30,   "group:wood", {{"flammable", 2}}},
    {"stone",   "Stone",   90,   "group:stone"},
    {"steel",   "Steel",   500,  "default:steel_ingot"},
    {"gold",    "Gold",    350,  "default:gold_ingot"},
    {"diamond", "Diamond", 1000, "default:diamond"},
};
// clang-format on

}  // namespace

void Farming::register_hoes() {
  for (const HoeRow& row : hoes) {
    register_hoe(cat("farming:hoe_", row.name),
                 {
                     .description = cat(row.adjective, " Hoe"),
                     .inventory_image = cat("farming_tool_", row.name, "hoe.png"),
                     .max_uses = row.max_uses,
                     .groups = row.groups,
                     .material = row.material,
                 });
  }
  recipes.add_fuel({"farming:hoe_wood", 5});
}

void Farming::register_hoe(std::string_view name, const HoeDef& hoe) {
  // The name is also the recipe's output, which takes no colon. Registration below puts one in
  // front again.
  if (name.starts_with(':')) name.remove_prefix(1);
  // hoe_on_use divides by uses - 1, so a single use would divide by zero.
  if (hoe.max_uses < 2) throw Error(cat("The hoe ", name, " needs at least two uses"));

  builtin.register_tool(
      cat(':', name),
      {
          .description = hoe.description,
          .groups = hoe.groups,
          .inventory_image = hoe.inventory_image,
          .break_sound = "default_tool_breaks",
          .on_use = [this, uses = hoe.max_uses](const Use& use) { return hoe_on_use(use, uses); },
      });
  if (!hoe.recipe.empty()) {
    recipes.add_shaped({std::string(name), hoe.recipe});
  } else if (!hoe.material.empty()) {
    recipes.add_shaped(
        {std::string(name), {{hoe.material, hoe.material}, {"", "group:stick"}, {"", "group:stick"}}});
  }
}

NewWielded Farming::hoe_on_use(Use use, int uses) {
  const NodePos pos = use.pointed.under;
  if (!use.pointed.is_node() || !map.get(pos.above()).is_air()) return {};

  const NodeDef& ground = map.def_at(pos);
  const SoilRule* soil = ground.extension<SoilRule>();
  // Farmland has a rating of 2 or 3, so ground that is tilled already costs no wear.
  if (ground.group("soil") != natural_soil || !soil || soil->dry.empty() || soil->wet.empty()) return {};
  if (refuse_if_protected(use)) return {};

  map.set(pos, soil->dry);
  effects.play_sound("default_dig_crumbly", {.pos = pos.centre(), .gain = 0.5});
  if (!creative_.is_enabled_for(use.user.name())) {
    // A hoe of 30 uses takes max_wear / 29 each time.
    builtin.wear_out(use.stack, max_wear / (uses - 1), use.pointed.above.centre());
  }
  return use.stack;
}

}  // namespace loam
