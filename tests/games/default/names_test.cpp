// Content names other content: a recipe its items, a node its drops, an egg its creature, an alias its
// target. A slip in one of those names shows nowhere until somebody crafts, digs or hatches that very thing.
// The loot, the decorations, the templates and the creatures' drops have tests of their own.
#include <set>

#include "tests/world.h"

namespace loam {
namespace {

/// Names that may be missing: the old names that lead nowhere, and what exists only while fire burns.
bool may_be_missing(std::string_view name, bool fire) {
  static const std::set<std::string_view> nowhere = {
      "locked_chest",
      "lump_of_iron",
      "sign_wall",
      // Leads to another alias, and an alias is followed one step.
      "ladder",
      // Worlds of an older piston package, which their load-time actions convert.
      "lumicors_pistons:piston_up_normal",
      "lumicors_pistons:piston_up_sticky",
      "lumicors_pistons:piston_down_normal",
      "lumicors_pistons:piston_down_sticky",
  };
  return nowhere.contains(name) || (!fire && name == "fire:flint_and_steel");
}

/// A name or an item string of a registered item, or "group:a,b" where some item is in a and some in b. (The
/// dyes are made from flowers of every colour, and not every colour has a flower.)
bool is_registered(const ItemTypes& types, std::string_view ingredient) {
  if (ingredient.empty()) return true;
  if (!ingredient.starts_with("group:")) return types.stack(ingredient).is_known();
  return std::ranges::all_of(split(ingredient.substr(6), ','), [&types](std::string_view group) {
    return std::ranges::any_of(types.all(), [group](const ItemDef* def) { return def->group(group) > 0; });
  });
}

/// Every name that a recipe holds: the output, the ingredients and what they leave behind.
std::vector<std::string> names_in(const Recipe& recipe) {
  std::vector<std::string> names;
  std::visit(
      [&names](const auto& any) {
        using Kind = std::decay_t<decltype(any)>;
        if constexpr (std::is_same_v<Kind, ShapedRecipe>) {
          for (const auto& row : any.rows) names.insert(names.end(), row.begin(), row.end());
        } else if constexpr (std::is_same_v<Kind, ShapelessRecipe>) {
          names.insert(names.end(), any.inputs.begin(), any.inputs.end());
        } else {
          names.push_back(any.input);
        }
        if constexpr (!std::is_same_v<Kind, FuelRecipe>) names.push_back(any.output);
        for (const Replacement& replacement : any.replacements) names.push_back(replacement.leaves);
      },
      recipe);
  return names;
}

std::vector<std::string> names_in(const Drop& drop) {
  if (const auto* item_string = std::get_if<std::string>(&drop)) return {*item_string};
  std::vector<std::string> names;
  if (const auto* rule = std::get_if<DropRule>(&drop)) {
    for (const DropEntry& entry : rule->items)
      names.insert(names.end(), entry.items.begin(), entry.items.end());
  }
  return names;
}

// Fire, and with it the flint and steel, is at home in single-player only.
class Names : public testing::TestWithParam<bool> {
 protected:
  bool multiplayer() const { return GetParam(); }
};

TEST_P(Names, RecipesDropsAndEggsNameRegisteredItems) {
  World world({.multiplayer = multiplayer()});
  const ItemTypes& types = world.engine().types;
  const auto expect_registered = [&](std::string_view name, std::string_view where) {
    EXPECT_TRUE(is_registered(types, name) || may_be_missing(name, !multiplayer()))
        << name << " in " << where;
  };

  for (const Recipe& recipe : world.engine().recipes.all()) {
    const std::vector<std::string> names = names_in(recipe);
    for (const std::string& name : names) expect_registered(name, cat("the recipe for ", names.back()));
  }
  for (const ItemDef* def : types.all()) {
    if (def->kind != ItemKind::node) continue;
    for (const std::string& name : names_in(def->drop))
      expect_registered(name, cat("the drop of ", def->name));
  }

  int eggs = 0;
  for (const ItemDef* def : types.all()) {
    if (def->group("spawn_egg") == 0) continue;
    std::string creature = def->name;
    if (creature.ends_with("_set")) creature.resize(creature.size() - 4);
    EXPECT_TRUE(world.engine().objects.entity_type(creature)) << def->name;
    ++eggs;
  }
  EXPECT_GT(eggs, 0);
}

TEST_P(Names, EveryAliasLeadsToAnItemButTheOldNamesThatLeadNowhere) {
  World world({.multiplayer = multiplayer()});
  const ItemTypes& types = world.engine().types;
  for (const std::string& alias : types.alias_names()) {
    const bool found = types.find(alias) != nullptr;
    EXPECT_EQ(found, !may_be_missing(alias, true)) << alias << " -> " << *types.alias_target(alias);
  }
}

INSTANTIATE_TEST_SUITE_P(Game, Names, testing::Bool(),
                         [](const auto& info) { return info.param ? "Server" : "SinglePlayer"; });

}  // namespace
}  // namespace loam
