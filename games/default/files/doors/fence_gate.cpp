/*
 * Registers a fence gate as two nodes, closed and open, that turn into each other on a right click
 * or a circuit signal. gate_positions holds what differs between the two, and a single loop
 * registers both from it. Either trigger ends in swing_gate, which swaps the node and plays the
 * sound of the position being left.
 */
#include "games/default/files/bluestone/lumicors/circuit_role.h"
#include "games/default/files/doors/doors.h"

namespace loam {
namespace {

/// In sixteenths of a node.
struct GatePosition {
  // Endings added to the gate's name: that of the node itself and that of the node it turns into.
  std::string_view suffix, other_suffix;
  /// Played when it leaves this position.
  std::string_view sound;
  std::vector<Aabb> boxes, selection;
};

// The closed gate's last eight boxes have no width: unseen pickets that keep anyone from jumping over it.
std::array<GatePosition, 2> gate_positions() {
  // The posts stay put in both positions. Coordinates count from the middle of the node, so 8 is
  // its face and the pickets' 16 reaches half a node above it.
  const Aabb left_post{{-8, -3, -1}, {-6, 8, 1}}, right_post{{6, -3, -1}, {8, 8, 1}};
  // clang-format off
  return {{
      {"_closed", "_open", "doors_fencegate_open",
       {left_post, right_post,
        {{-2, -2, -1}, {0, 7, 1}},    {{0, -2, -1}, {2, 7, 1}},
        {{-8, 4, -1}, {-2, 7, 1}},    {{-8, -2, -1}, {-2, 1, 1}},
        {{2, 4, -1}, {8, 7, 1}},      {{2, -2, -1}, {8, 1, 1}},
        {{-2, 8, -2}, {-2, 16, -2}},  {{-2, 8, 2}, {-2, 16, 2}},
        {{2, 8, -2}, {2, 16, -2}},    {{2, 8, 2}, {2, 16, 2}},
        {{-6, 7, 1}, {-6, 16, 1}},    {{-6, 7, -1}, {-6, 16, -1}},
        {{5, 7, 1}, {5, 16, 1}},      {{5, 7, -1}, {5, 16, -1}}},
       {{{-8, -3, -1}, {8, 8, 1}}}},
      {"_open", "_closed", "doors_fencegate_close",
       {left_post, right_post,
        {{-8, 4, 1}, {-6, 7, 6}},     {{-8, -2, 1}, {-6, 1, 6}},
        {{6, 4, 1}, {8, 7, 8}},       {{6, -2, 1}, {8, 1, 8}},
        {{-8, -2, 6}, {-6, 7, 8}},    {{6, 1, 6}, {8, 4, 8}}},
       {{{-8, -3, -1}, {-6, 8, 8}},   {{6, -3, -1}, {8, 8, 8}}}},
  }};
  // clang-format on
}

FixedBoxes in_nodes(std::vector<Aabb> boxes) {
  // The list is taken by value, so it can be converted in place and then moved out without
  // touching the table.
  for (Aabb& box : boxes) box = box_in_sixteenths(box.min, box.max);
  return {std::move(boxes)};
}

}  // namespace

void Doors::register_fencegate(std::string_view name, const FenceGateDef& gate) {
  for (const GatePosition& position : gate_positions()) {
    // The table behind position is gone once the loop ends, so the handlers must not refer to it.
    // They keep their own copy of the target name, and a view of a sound name that is a literal
    // and lives on.
    const auto swing = [this, into = cat(name, position.other_suffix), sound = position.sound](NodePos pos) {
      swing_gate(pos, into, sound);
    };
    Groups groups = gate.groups.with({{"fence", 1}});
    if (position.suffix == "_open") groups.set("not_in_creative_inventory", 1);

    // The leading colon belongs to the registration alone: the drop, the recipe and the swap use
    // the name without it. Both positions drop the closed gate.
    builtin.register_node(
        cat(':', name, position.suffix),
        {
            .description = gate.description,
            .groups = groups,
            .inventory_image = gate.inventory_image,
            .wield_image = gate.wield_image,
            .drawtype = DrawType::nodebox,
            .tiles = {gate.texture},
            .node_box = in_nodes(position.boxes),
            .selection_box = in_nodes(position.selection),
            .connect_sides = {.front = false, .back = false},
            .carries_light = true,
            .sunlight_propagates = true,
            .paramtype2 = ParamType2::facedir,
            .is_ground_content = false,
            .drop = cat(name, "_closed"),
            .sounds = gate.sounds,
            .on_rightclick =
                [swing](const NodeClick& click) {
                  swing(click.pos);
                  return NewWielded();
                },
            .extensions = {CircuitRole{
                .effector = Effector{.action_on = [swing](const Signal& signal) { swing(signal.pos); }}}},
        });
  }
  // Two equal rows make one gate cost four sticks and two of the material.
  const std::vector<std::string> row{"group:stick", gate.material, "group:stick"};
  recipes.add_shaped({cat(name, "_closed"), {row, row}});
}

// A gate has no owner and asks for no protection: anyone opens it.
void Doors::swing_gate(NodePos pos, const std::string& into, std::string_view sound) {
  map.swap_type(pos, into);
  effects.play_sound(sound, {.pos = pos.centre(), .gain = 0.3, .max_hear_distance = 8});
}

}  // namespace loam
