/*
 * Registers a node type for each wire shape in both states and keeps placed wires in the shape
 * that fits their surroundings. When a node is placed or dug, the hook has reshape_around revisit
 * that position and those it could link to. For each wire there, reshape asks connects about the
 * offsets in reach, builds a WireShape from the answers and sets the matching type.
 */
#include "games/default/files/bluestone/lumicors_wires/lumicors_wires.h"

#include "games/default/files/bluestone/lumicors_wires/wire_shape.h"
#include "games/default/files/default/sounds.h"

namespace loam {
namespace {

/// Marks a node type as a wire.
struct LumicorWire {};

NodeDef wire_def(WireShape shape, SignalState state) {
  const bool is_on = state == SignalState::on;
  Groups groups{{"dig_immediate", 3}, {"lumicor_conductor_craftable", 1}};
  // Only the unconnected wire that is off stays visible in the creative inventory.
  if (is_on || !shape.is_unconnected()) groups.set("not_in_creative_inventory", 1);

  // Each state names the other as its partner: the on type fills offstate, the off type onstate.
  Conductor conductor{.rules = shape.rules(), .state = state};
  (is_on ? conductor.offstate : conductor.onstate) = cat(shape.basename(), "_", state_word(opposite(state)));

  return {
      .description = "Bluestone",
      .groups = std::move(groups),
      .inventory_image = "bluestone_dust.png",
      .wield_image = "bluestone_dust.png",
      .drawtype = DrawType::nodebox,
      .tiles = {cat("lumicors_wire_", state_word(state), ".png")},
      .node_box = shape.boxes(),
      .selection_box = FixedBoxes{{box_in_sixteenths({-8, -8, -8}, {8, -4, 8})}},
      .carries_light = true,
      .sunlight_propagates = true,
      .paramtype2 = ParamType2::facedir,
      .is_ground_content = false,
      .walkable = false,
      .drop = wire_item,
      .sounds = node_sound_defaults(),
      .extensions = {CircuitRole{.conductor = std::move(conductor)}, LumicorWire{}},
  };
}

}  // namespace

Wires::Wires(Builtin& builtin, Lumicor& lumicor) : Services(builtin), lumicor_(lumicor) {
  for (WireShape shape : WireShape::all()) {
    lumicor.register_node(cat(":", shape.basename()),
                          [shape](SignalState state) { return wire_def(shape, state); });
  }
  lumicor.register_autoconnect_hook("wire", [this](NodePos pos, Node node) { reshape_around(pos, node); });
  recipes.add_cooking({.output = cat(wire_item, " 8"), .input = "default:stone_with_bluestone"});
}

void Wires::reshape_around(NodePos pos, Node placed_or_dug) {
  reshape(pos);
  // A wire can matter to all of reach_, another node only to the places its own rules lead to.
  for (NodePos offset : is_wire(placed_or_dug) ? reach_ : lumicor_.roles.get_any_rules(placed_or_dug)) {
    reshape(pos + offset);
  }
}

void Wires::reshape(NodePos pos) {
  const Node node = lumicor_.transaction.get_node_force(pos);
  if (!is_wire(node)) return;

  // The shape starts empty, so arms towards nodes that are gone disappear; on or off is carried
  // over from the old type.
  WireShape shape;
  for (NodePos offset : reach_) {
    if (connects(pos, offset)) shape.connect(offset);
  }
  map.set(pos, cat(shape.basename(), lumicor_.roles.is_conductor_on(node) ? "_on" : "_off"));
}

bool Wires::is_wire(Node node) const { return types.def(node).extension<LumicorWire>() != nullptr; }

bool Wires::connects(NodePos pos, NodePos offset) const {
  // A neighbour whose block is not loaded is fetched, or the wire would lose its arm towards it.
  const Node neighbour = lumicor_.transaction.get_node_force(pos + offset);
  if (is_wire(neighbour)) return true;
  const CircuitRules rules = lumicor_.roles.get_any_rules(neighbour);
  // The link must be mutual: for an offset {1, 0, 0} the neighbour needs the rule {-1, 0, 0}.
  return std::find(rules.begin(), rules.end(), invert_rule(offset)) != rules.end();
}

}  // namespace loam
