/*
 * Registers the lamp as an unlit and a lit node type, with a recipe for the unlit one. A signal
 * flips the node to its other type.
 */
#include "games/default/files/bluestone/lumicors_lightstone/lumicors_lightstone.h"

#include "games/default/files/default/sounds.h"

namespace loam {
namespace {

NodeDef lamp_def(SignalState state, Lumicor& lumicor) {
  const bool is_lit = state == SignalState::on;
  // `flipstate` toggles, so each type handles only the signal that changes it. Were the lit type
  // to act on an on signal too, a second one would put it out. The handler keeps a reference to
  // `lumicor`, which must outlive the definitions.
  Effector effector;
  (is_lit ? effector.action_off : effector.action_on) = [&lumicor](const Signal& signal) {
    lumicor.flipstate(signal.pos, signal.node);
  };
  return {
      .description = is_lit ? "" : "Bluestone Lamp",
      .groups = {{"cracky", 2},
                 {"lumicor", 2},
                 {is_lit ? "not_in_creative_inventory" : "lumicor_effector_off", 1}},
      .tiles = {cat("brannoc_lightstone_gray_", state_word(state), ".png")},
      .light_source = is_lit ? light_max - 2 : 0,
      .is_ground_content = false,
      .sounds = node_sound_glass_defaults(),
      .extensions = {CircuitRole{.effector = std::move(effector)}},
  };
}

}  // namespace

Lightstone::Lightstone(Builtin& builtin, Lumicor& lumicor) : Services(builtin) {
  lumicor.register_node("lumicors_lightstone:lightstone",
                        [&](SignalState state) { return lamp_def(state, lumicor); });
  recipes.add_shaped(
      {"lumicors_lightstone:lightstone_off",
       {{"", wire_item, ""}, {wire_item, "default:glowstone", wire_item}, {"", wire_item, ""}}});
}

}  // namespace loam
