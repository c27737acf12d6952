// The game as a whole: which module loads before which, and so whose hooks run first; and the names under
// which the world stores what the game made.
#include <set>

#include "games/default/files/mobs_nuvo/mobs.h"
#include "tests/world.h"

namespace loam {
namespace {

constexpr std::string_view builtin_layer = "??";

std::vector<std::string> strings(const std::vector<std::string_view>& views) {
  return {views.begin(), views.end()};
}

TEST(Game, ModulesLoadAfterWhatTheyNeed) {
  World world;
  const std::vector<std::string_view>& loaded = world.builtin().module_names();
  const auto place = [&](std::string_view module) {
    const auto found = std::ranges::find(loaded, module);
    EXPECT_NE(found, loaded.end()) << module;
    return found - loaded.begin();
  };
  // Besides what a module's constructor asks for, which the compiler sees to.
  const std::pair<std::string_view, std::vector<std::string_view>> needs[] = {
      // The node sound tables, and the base nodes that they override or build on.
      {"default",
       {"fire", "farming", "flowers", "furniture", "dye", "wool", "colored", "walls", "wallet", "xpanes"}},
      // The generator set-up clears every decoration registered before it.
      {"default", {"flowers", "bonusbox", "sponge"}},
      {"dye", {"wool", "colored", "xpanes", "mobs_animal"}},
      // The survival inventory form must be the last one set at join.
      {"paginor", {"creative", "inventory"}},
      {"effectra", {"elixo"}},
      {"mobs", {"hunger", "mobs_animal", "mobs_monster"}},
      {"doors", {"lumicors_doors"}},
      {"lumicors", {"lumicors_wires", "lumicors_pistons", "lumicors_doors", "carts"}},
  };
  for (const auto& [first, later] : needs) {
    for (const std::string_view module : later)
      EXPECT_LT(place(first), place(module)) << first << " " << module;
  }
  // It cuts shapes of the blocks registered before it.
  EXPECT_EQ(loaded.back(), "workbench");
}

TEST(Game, HooksRunInTheOrderTheirModulesLoaded) {
  for (const auto& [peaceful, damage] : {std::pair{false, true}, {true, true}, {false, false}}) {
    World world({.settings = {{"only_peaceful_mobs", peaceful ? "true" : "false"},
                              {"enable_damage", damage ? "true" : "false"}}});
    // The status bars; the home page's form; unregistered items out; the split slot; model, hand and hotbar;
    // armor; the wielded view; the survival form, which the home page's must not follow; the peaceful
    // message; hunger; the effects that were set aside.
    std::vector<std::string> joins = {"??",     "paginor",   "cleaner", "default", "player_api", "armorix",
                                      "tenvue", "inventory", "mobs",    "hunger",  "effectra"};
    if (!peaceful) std::erase(joins, "mobs");
    if (!damage)
      std::erase_if(joins, [](const std::string& module) { return module == "??" || module == "hunger"; });
    EXPECT_EQ(strings(world.builtin().registered_on_joinplayers().origins()), joins) << peaceful << damage;
  }
  World world;
  const Builtin& builtin = world.builtin();
  // The falling check comes first.
  EXPECT_THAT(strings(builtin.registered_on_dignodes.origins()),
              ElementsAre(builtin_layer, "lumicors", "hunger", "wallet", "xpanes"));
  EXPECT_THAT(strings(builtin.registered_on_placenodes.origins()),
              ElementsAre(builtin_layer, "creative", "lumicors", "hunger", "wallet", "xpanes"));
  // The player steps, then the deferred calls; then the circuits' queue and the moles of single-player.
  EXPECT_THAT(strings(builtin.registered_globalsteps().origins()),
              ElementsAre(builtin_layer, builtin_layer, "lumicors", "elixo"));
}

TEST(Game, MolesDigInSinglePlayerOnlyAndTheSurvivalFormIsSetInSurvivalOnly) {
  for (const bool creative : {false, true}) {
    World world({.multiplayer = true, .settings = {{"creative_mode", creative ? "true" : "false"}}});
    const Builtin& builtin = world.builtin();
    EXPECT_THAT(strings(builtin.registered_globalsteps().origins()),
                ElementsAre(builtin_layer, builtin_layer, "lumicors"));
    EXPECT_EQ(std::ranges::count(builtin.registered_on_joinplayers().origins(), "inventory"), !creative);
  }
}

TEST(Game, WhatTheWorldKeepsAndPlayersTypeGoesByTheseNames) {
  World world;
  std::vector<std::string> actions;
  for (const LoadAction& action : world.map().load_actions()) actions.push_back(action.name);
  EXPECT_THAT(
      actions,
      ElementsAre("default:convert_saplings_to_node_timer", ":farming:start_nodetimer_wheat", "xpanes:gen2",
                  "signs:sign_text", "signs:wall_sign_text", "lumicors_pistons:replace_legacy_piston_up",
                  "lumicors_pistons:replace_legacy_piston_down", "carts:end_detector_pulse"));

  std::set<std::string> namespaces;
  for (const ItemDef* def : world.engine().types.all()) {
    const std::size_t colon = def->name.find(':');
    namespaces.insert(colon == std::string::npos ? "" : def->name.substr(0, colon));
  }
  // The built-in "air", "ignore", "unknown" and the hand have none.
  std::set<std::string> stored = {""};
  for (const std::string_view name :
       split_words("default bucket fire sponge throwing tnt "
                   "armorix beds elixo watch player_api "
                   "doors dye wool hardened_clay stairs workbench wallet walls "
                   "xpanes kesh_furniture itemframes signs vessels "
                   "farming flowers bonusbox villages "
                   "mobs mobs_animal mobs_monster "
                   "lumicors bluestone_torch lumicors_button lumicors_delayer "
                   "lumicors_lightstone lumicors_materials lumicors_noteblock "
                   "lumicors_pistons lumicors_pressureplates lumicors_solarpanel "
                   "lumicors_walllever "
                   "boats carts")) {
    stored.emplace(name);
  }
  EXPECT_EQ(namespaces, stored);

  std::set<std::string> entities;
  for (const std::string& name : world.engine().objects.entity_type_names()) {
    if (!world.module<Mobs>().spawning_mobs.contains(name)) entities.insert(name);
  }
  EXPECT_EQ(entities,
            (std::set<std::string>{"__builtin:item", "__builtin:falling_node", "__builtin:throwing_item",
                                   "itemframes:item", "signs:sign_text", "boats:boat", "carts:cart",
                                   "tnt:tnt", "throwing:arrow_entity"}));
  EXPECT_THAT(world.module<Mobs>().spawning_mobs, Contains("mobs_animal:cow"));

  std::set<std::string> commands;
  for (const auto& [name, command] : world.engine().chat_commands.all()) commands.insert(name);
  EXPECT_EQ(commands,
            (std::set<std::string>{"help",  // the registry's own
                                   "me",          "admin",          "privs",         "grant",
                                   "grantme",     "revoke",         "setpassword",   "clearpassword",
                                   "auth_reload", "auth_save",      "remove_player", "teleport",
                                   "set",         "emergeblocks",   "deleteblocks",  "fixlight",
                                   "mods",        "give",           "giveme",        "spawnentity",
                                   "pulverize",   "rollback_check", "rollback",      "status",
                                   "time",        "days",           "shutdown",      "ban",
                                   "unban",       "kick",           "clearobjects",  "msg",
                                   "last-login",  "clearinv",       "kill",          "spawn",
                                   "setspawn",  //
                                   "home",        "sethome"}));

  const Privileges named = {
      "protection_bypass", "creative", "server",   "give",  "interact",    "shout",    "ban",    "kick",
      "teleport",          "bring",    "password", "privs", "basic_privs", "rollback", "settime"};
  EXPECT_EQ(world.engine().accounts.registered_privileges(), named);
}

}  // namespace
}  // namespace loam
