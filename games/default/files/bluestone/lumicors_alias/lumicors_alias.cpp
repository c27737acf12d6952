/*
 * Registers old item and node names as aliases of present ones, first from a table of pairs and
 * then for pistons whose old names lacked a state. All of it happens in the constructor, and
 * nothing is kept afterwards.
 */
#include "games/default/files/bluestone/lumicors_alias/lumicors_alias.h"

namespace loam {
namespace {

struct Alias {
  std::string_view old_name, name;
};

// Several old names may share a target. Where a target written out here has a state in its name,
// it is the off one.
constexpr Alias aliases[] = {
    {"lumicors:lumicor", wire_item},
    {"lumicors:lumicor_off", wire_item},
    {"default:bluestone_dust", wire_item},
    {"lumicors:piston", "lumicors_pistons:piston_normal_off"},
    {"lumicors:lumicor_torch", "bluestone_torch:torch"},
    {"lumicors:torch", "bluestone_torch:torch"},
    {"lumicors:pressure_plate_stone", "lumicors_pressureplates:pressure_plate_stone_off"},
    {"lumicors:pressure_plate_wood", "lumicors_pressureplates:pressure_plate_wood_off"},
    {"lumicors:noteblock", "lumicors_noteblock:noteblock"},
    {"lumicors:delayer", "lumicors_delayer:delayer_off_1"},
    {"lumicors:solarpanel", "lumicors_solarpanel:solar_panel_off"},
};

/// These were extended. Those that point up or down lead to types that the pistons convert as they load.
constexpr std::string_view stateless_pistons[] = {"normal",      "sticky",    "up_normal",
                                                  "down_normal", "up_sticky", "down_sticky"};

}  // namespace

CircuitAliases::CircuitAliases(Builtin& builtin) : Services(builtin) {
  for (const Alias& alias : aliases) builtin.register_alias(alias.old_name, alias.name);
  // Only the suffix is added: "lumicors_pistons:piston_sticky" leads to
  // "lumicors_pistons:piston_sticky_on".
  for (std::string_view piston : stateless_pistons) {
    const std::string old_name = cat("lumicors_pistons:piston_", piston);
    builtin.register_alias(old_name, cat(old_name, "_on"));
  }
}

}  // namespace loam
