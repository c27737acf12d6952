/*
 * Registers a solar panel with an off and an on type, and for each a repeated map action with an
 * interval of 3 seconds. The action compares the light at the panel with the state of its type;
 * only when they differ does it flip the node and announce the new state along the rules for its
 * wall mounting.
 */
#include "games/default/files/bluestone/lumicors_solarpanel/lumicors_solarpanel.h"

#include "games/default/files/default/sounds.h"

namespace loam {
namespace {

constexpr std::string_view panel = "lumicors_solarpanel:solar_panel";
constexpr int least_light = 10;
constexpr double check_interval = 3;

NodeDef panel_def(SignalState state) {
  const bool is_on = state == SignalState::on;
  NodeDef def{
      .description = is_on ? "" : "Solar Panel",
      .groups = {{"dig_immediate", 3}, {"attached_node", 1}},
      .inventory_image = "brannoc_solar_panel.png",
      .wield_image = "brannoc_solar_panel.png",
      .drawtype = DrawType::nodebox,
      .tiles = {"brannoc_solar_panel.png"},
      .node_box = WallMountedBoxes{.top = box_in_sixteenths({-8, 2, -8}, {8, 8, 8}),
                                   .bottom = box_in_sixteenths({-8, -8, -8}, {8, -2, 8}),
                                   .side = box_in_sixteenths({-8, -8, -8}, {-2, 8, 8})},
      .carries_light = true,
      .paramtype2 = ParamType2::wallmounted,
      .is_ground_content = false,
      .sounds = node_sound_glass_defaults(),
      .extensions = {CircuitRole{.receptor = Receptor{state, rule_presets::wallmounted_get}}},
  };
  if (is_on) def.groups.set("not_in_creative_inventory", 1);
  return def;
}

}  // namespace

SolarPanel::SolarPanel(Builtin& builtin, Lumicor& lumicor) : Services(builtin), lumicor_(lumicor) {
  lumicor.register_node(panel, panel_def);
  for (const char* state : {"off", "on"}) {
    const std::string name = cat(panel, "_", state);
    builtin.register_abm({
        .label = cat("Solar panel that is ", state),
        .nodenames = {name},
        .interval = check_interval,
        .chance = 1,
        .action = [this](NodePos pos, Node node) { follow_light(pos, node); },
    });
    // Both inverted names are mapped to the ordinary type with the same suffix, so
    // solar_panel_inverted_on becomes solar_panel_on.
    builtin.register_alias(cat(panel, "_inverted_", state), name);
  }

  const std::vector<std::string> glass(3, "default:glass"), wires(3, wire_item);
  recipes.add_shaped({cat(panel, "_off"), {glass, glass, wires}});
}

void SolarPanel::follow_light(NodePos pos, Node node) {
  // A position without a light value counts as dark. A level of 10 is enough, 9 is not.
  const bool is_lit = map.light(pos).value_or(0) >= least_light;
  // A panel that already agrees with the light returns here, so the circuit hears of changes only.
  if (is_lit == lumicor_.roles.is_receptor_on(node)) return;
  lumicor_.announce(pos, lumicor_.flipstate(pos, node), rule_presets::wallmounted_get(node));
}

}  // namespace loam
