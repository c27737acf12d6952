/*
 * Gives existing door and trapdoor definitions an effector that opens them on an on signal and
 * closes them on an off signal.
 */
#include "games/default/files/bluestone/lumicors_doors/lumicors_doors.h"

#include "games/default/files/bluestone/lumicors/circuit_role.h"

namespace loam {

CircuitDoors::CircuitDoors(Builtin& builtin, Doors& doors) : Services(builtin) {
  // Looks the door up at each signal and does nothing when there is none. `doors` is held by
  // reference and must outlive the definitions.
  const auto open = [&doors](const Signal& signal) {
    if (const auto door = doors.get(signal.pos)) door->open();
  };
  const auto close = [&doors](const Signal& signal) {
    if (const auto door = doors.get(signal.pos)) door->close();
  };
  const auto wire_up = [&](std::initializer_list<std::string_view> names, const CircuitRules& rules) {
    const CircuitRole role{.effector = Effector{.rules = rules, .action_on = open, .action_off = close}};
    for (const std::string_view name : names)
      builtin.override_item(name, [&](NodeDef& def) { def.set_extension(role); });
  };

  // The doors of the other woods do not answer signals.
  wire_up({"doors:door_wood_a", "doors:door_wood_b", "doors:door_steel_a", "doors:door_steel_b"},
          rule_presets::pplate());
  // Open and closed trapdoors are separate types, and each needs the role: without it on the open
  // one, the off signal could not close it.
  wire_up({"doors:trapdoor", "doors:trapdoor_open", "doors:trapdoor_steel", "doors:trapdoor_steel_open"},
          rule_presets::default_());
}

}  // namespace loam
