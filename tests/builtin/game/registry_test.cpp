/*
 * Checks what the registry accepts, refuses and fills in when types and aliases are registered.
 * Rules whose breach stops loading are tested through failure_of, which starts a whole world and
 * returns the error text. The others register on a world that is already running and then look at
 * its types, recipes and warnings.
 */
#include "tests/builtin/game/test_content.h"

namespace loam {
namespace {

// The registration runs inside the load hook, after the shared test types, so it can refer to them
// and is bound by the prefix rule of the loading module. An Error thrown there leaves the World
// constructor and is caught here. An empty result means that loading succeeded.
std::string failure_of(const std::function<void(Builtin&)>& registration) {
  try {
    World world(with_test_content({.load = [&](Game& game) { registration(game.builtin); }}));
  } catch (const Error& error) {
    return error.what();
  }
  return "";
}

TEST(Registry, NamesFollowTheRules) {
  // A leading colon lifts the prefix rule and the character rule alike, as ":other:any-thing"
  // shows with its hyphen. The colon is removed before the check for forbidden names, so ":node"
  // is still refused, as "node".
  const std::pair<const char*, const char*> cases[] = {
      {"test:fine_1", ""},
      {"test:", ""},
      {":other:any-thing", ""},
      {"other:x", R"(Name other:x does not follow naming conventions: "test:" or ":" prefix required)"},
      {"test:a-b", "Name test:a-b does not follow naming conventions: contains unallowed characters"},
      {":node", "Unable to register item: Name is forbidden: node"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(failure_of([&](Builtin& builtin) { builtin.register_craftitem(row.first, {}); }), row.second);
  }
}

TEST(Registry, AnOverrideNeedsAnItemAndKeepsItsNameAndKind) {
  // The change is a plain function pointer, which the lambdas below convert to because they
  // capture nothing.
  const auto overriding = [](const char* name, void (*change)(ItemDef&)) {
    return failure_of([=](Builtin& builtin) { builtin.override_item(name, change); });
  };
  EXPECT_EQ(overriding("test:none", [](ItemDef&) {}), "Attempt to override non-existent item test:none");
  EXPECT_THAT(overriding("test:gem", [](ItemDef& def) { def.name = "x"; }),
              StartsWith("Attempt to redefine name"));
  EXPECT_THAT(overriding("test:gem", [](ItemDef& def) { def.kind = ItemKind::tool; }),
              StartsWith("Attempt to redefine type"));
}

TEST(Registry, AliasesYieldToItemsUnlessForced) {
  World world(with_test_content());
  Builtin& builtin = world.builtin();

  builtin.register_alias("old", "test:gem");
  // The second registration of "old" only warns, and the name keeps pointing at the gem.
  builtin.register_alias("old", "test:block");
  // An alias is followed one step only: "older" leads to "old", which is itself no type, so find
  // gives null.
  builtin.register_alias("older", "old");
  // The forced form takes the name away from an existing item without a warning, so stacks named
  // test:tile now become test:block.
  builtin.register_alias_force("test:tile", "test:block");

  EXPECT_EQ(world.stack("old").name(), "test:gem");
  EXPECT_EQ(world.engine().types.find("older"), nullptr);
  EXPECT_EQ(world.stack("test:tile").name(), "test:block");
  EXPECT_TRUE(world.stack("node").empty());
  EXPECT_THAT(
      world.seen.warnings,
      ElementsAre("Not registering alias, item with same name is already defined: old -> test:block"));
}

TEST(Registry, DefinitionsAreCompleted) {
  World world(with_test_content());
  const Engine& engine = world.engine();

  world.builtin().register_node(":x:sun", {.light_source = 20});
  // A tool never stacks, so 99 becomes 1. The legacy fields are spread over the definition and the
  // recipes: 7 becomes the cooking time, 9 the burning time and 2 the full punch interval.
  world.builtin().register_tool(
      ":x:axe", {.stack_max = 99, .extensions = {LegacyFields{"axe.png", "test:gem", 7, 9, 2}}});

  EXPECT_EQ(engine.types.find("x:sun")->light_source, light_max);
  EXPECT_THAT(world.seen.warnings, SizeIs(1));
  const ItemStack axe = world.stack("x:axe");
  EXPECT_EQ(axe.stack_max(), 1);
  EXPECT_EQ(axe.def().inventory_image, "axe.png");
  EXPECT_EQ(axe.def().tool_capabilities.value().full_punch_interval, 2);
  EXPECT_EQ(engine.recipes.cook(axe).value().time, 7);
  EXPECT_EQ(engine.recipes.burn(axe).value().time, 9);
}

TEST(Registry, ReplacingAnItemActionReachesTypesRegisteredBefore) {
  World world(with_test_content());
  auto ann = world.join("ann");
  // test:block was registered earlier, yet it must use this replacement, so a definition may not
  // keep its own copy of the default action. The replacement places nothing and returns an empty
  // stack, which then becomes the wielded one.
  world.builtin().item_place = [](const Use&, std::optional<int>) { return ItemStack(); };

  ann.place("test:block 5", {0, 1, 2});

  EXPECT_EQ(world.node_name({0, 1, 2}), "air");
  EXPECT_TRUE(ann.wielded_item().empty());
}

}  // namespace
}  // namespace loam
