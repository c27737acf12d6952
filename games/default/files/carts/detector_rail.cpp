// The rail that feeds its level neighbours for a moment whenever a cart passes.
#include "games/default/files/carts/carts.h"

namespace loam {
namespace {

constexpr const char* detector_off = "carts:detectorrail";
constexpr const char* detector_on = "carts:detectorrail_on";
constexpr double pulse_seconds = 0.5;

}  // namespace

void Carts::register_detector_rail() {
  const auto source = [](SignalState state) {
    return CircuitRole{.receptor = Receptor{state, rule_presets::flat()}};
  };
  register_rail(detector_off, {
                                  .description = "Detector rail",
                                  .groups = get_rail_groups({{"detector_rail", 1}}),
                                  .tiles = rail_tiles("_dtc"),
                                  .extensions = {source(SignalState::off)},
                              });
  register_rail(detector_on,
                {
                    .groups = get_rail_groups({{"detector_rail", 1}, {"not_in_creative_inventory", 1}}),
                    .tiles = rail_tiles("_dtc_on"),
                    .drop = detector_off,
                    .extensions = {source(SignalState::on)},
                });
  const std::string steel = "default:steel_ingot", plate = "lumicors_pressureplates:pressure_plate_stone_off";
  recipes.add_shaped(
      {cat(detector_off, " 6"), {{steel, "", steel}, {steel, plate, steel}, {steel, wire_item, steel}}});

  // The end of a pulse is not saved, so a rail that was stored while it was on would stay on.
  builtin.register_lbm({.name = "carts:end_detector_pulse",
                        .nodenames = {detector_on},
                        .run_at_every_load = true,
                        .action = [this](NodePos pos, Node) { turnoff_detector_rail(pos); }});
  on_rail_step = [this](ObjectRef, NodePos pos, double) { signal_detector_rail(pos); };
}

void Carts::signal_detector_rail(NodePos pos) {
  if (!switch_detector_rail(pos, SignalState::on)) return;
  // The pulse is not drawn out by a second cart: the first turn-off that comes due ends it.
  builtin.after(pulse_seconds, [this, pos] { turnoff_detector_rail(pos); });
}

void Carts::turnoff_detector_rail(NodePos pos) { switch_detector_rail(pos, SignalState::off); }

bool Carts::switch_detector_rail(NodePos pos, SignalState state) {
  const Node node = map.get(pos);
  if (!detectors_.contains(node) || types.def(node).group("detector_rail") != 1) return false;
  const bool on = state == SignalState::on;
  if (types.name(node) == (on ? detector_off : detector_on))
    map.swap_type(pos, on ? detector_on : detector_off);
  lumicor_.announce(pos, state, rule_presets::flat());
  return true;
}

}  // namespace loam
