/*
 * Registers wooden and stone pressure plates, each as an off and an on type. A timer started when
 * the plate is constructed calls feel_for_objects again and again, which looks for objects nearby,
 * sets the type of the other state when needed and announces the change to the circuit. The next
 * check learns the current state from the node itself.
 */
#include "games/default/files/bluestone/lumicors_pressureplates/lumicors_pressureplates.h"

#include "games/default/files/default/sounds.h"

namespace loam {
namespace {

constexpr double default_interval = 0.1;
constexpr double sensing_radius = 1;

// Stored in both node types of a plate, so that the timer can build the name of the other state by
// adding _on or _off.
struct PressurePlate {
  std::string basename;
};

}  // namespace

PressurePlates::PressurePlates(Builtin& builtin, Lumicor& lumicor) : Services(builtin), lumicor_(lumicor) {
  const auto add = [this](std::string_view material, const char* description, const char* ingredient,
                          const char* dig_group, NodeSounds sounds) {
    const std::vector<Tile> tiles{cat("default_", material, ".png")};
    register_pressure_plate(
        cat("lumicors_pressureplates:pressure_plate_", material),
        {
            .description = description,
            .tiles_off = tiles,
            .tiles_on = tiles,
            .recipe = {{ingredient, ingredient}},
            .groups = {{dig_group, 3}, {"oddly_breakable_by_hand", 3}, {"attached_node", 1}},
            .sounds = std::move(sounds),
        });
  };
  add("wood", "Wooden Pressure Plate", "default:wood", "choppy", node_sound_wood_defaults());
  add("stone", "Stone Pressure Plate", "default:cobble", "cracky", node_sound_stone_defaults());
}

void PressurePlates::register_pressure_plate(const std::string& basename, const PressurePlateDef& plate) {
  // The callback refers to the arguments, which may be temporaries of the caller, so it must run
  // before this call returns.
  lumicor_.register_node(basename, [&](SignalState state) { return plate_def(basename, plate, state); });
  recipes.add_shaped({cat(basename, "_off"), plate.recipe});
}

NodeDef PressurePlates::plate_def(const std::string& basename, const PressurePlateDef& plate,
                                  SignalState state) {
  const bool is_on = state == SignalState::on;
  return {
      .description = plate.description,
      .groups = is_on ? plate.groups.with({{"not_in_creative_inventory", 1}}) : plate.groups,
      .drawtype = DrawType::nodebox,
      .tiles = is_on ? plate.tiles_on : plate.tiles_off,
      .node_box = FixedBoxes{{box_in_sixteenths({-7, -8, -7}, {7, is_on ? -7.5 : -7, 7})}},
      .carries_light = true,
      .is_ground_content = false,
      .sounds = plate.sounds,
      .on_construct =
          [this](NodePos pos) {
            map.start_timer(pos, lumicor_.setting("pplate_interval", default_interval));
          },
      .on_timer = [this](NodePos pos, double) { return feel_for_objects(pos); },
      .extensions = {CircuitRole{.receptor = Receptor{state, rule_presets::pplate()}},
                     PressurePlate{basename}},
  };
}

bool PressurePlates::feel_for_objects(NodePos pos) {
  const Node node = map.get(pos);
  const PressurePlate* plate = types.def(node).extension<PressurePlate>();
  if (!plate) return false;

  const std::vector<ObjectRef> near = objects.within(pos.centre(), sensing_radius);
  // Turning on needs an object whose y lies strictly between pos.y - 1 and pos.y; staying on needs
  // only one within the radius. For a plate at y 5, an object at 4.6 turns it on, while one at 5.2
  // cannot, though it keeps a pressed plate on.
  const auto stands_on_it = [pos](const ObjectRef& object) {
    return object.pos().y > pos.y - 1 && object.pos().y < pos.y;
  };
  const bool is_on = lumicor_.roles.is_receptor_on(node);
  if (is_on ? near.empty() : std::any_of(near.begin(), near.end(), stands_on_it)) {
    const SignalState state = is_on ? SignalState::off : SignalState::on;
    map.set(pos, cat(plate->basename, "_", state_word(state)));
    lumicor_.announce(pos, state, rule_presets::pplate());
  }
  // True keeps the timer going in either state.
  return true;
}

}  // namespace loam
