/*
 * Registers a delayer type for each pair of state and step, and relays signals through them.
 * Punching swaps in the next step of the same state. A signal calls `pass_on`, which swaps the
 * type at once and has the output announced only after the step's delay. Input and output rules
 * are worked out from the node's `param2`, so they follow the way it faces.
 */
#include "games/default/files/bluestone/lumicors_delayer/lumicors_delayer.h"

#include "games/default/files/default/sounds.h"

namespace loam {
namespace {

/// Seconds, by step.
constexpr double delayer_time[] = {0.1, 0.3, 0.5, 1.0};
constexpr int step_count = std::size(delayer_time);

// Steps count from 0 in the code but from 1 in the names: step 2, with a delay of 0.5 seconds, has
// a name that ends in "_3".
std::string delayer_name(SignalState state, int step) {
  return cat("lumicors_delayer:delayer_", state_word(state), "_", step + 1);
}

// Turns at least once: `param2` 0 gives one turn and 3 gives four. The remainder by 4 drops the
// facedir's axis, so 5 turns twice, as 1 does.
CircuitRules turned_with(Node node, NodePos rule) {
  CircuitRules rules{rule};
  for (int turn = 0; turn <= node.param2 % 4; ++turn) rules = rotate_rules_left(rules);
  return rules;
}

// Input and output start as opposite offsets and get the same number of turns, so they stay
// opposite for any `param2`.
CircuitRules input_rules(Node node) { return turned_with(node, {0, 0, -1}); }
CircuitRules output_rules(Node node) { return turned_with(node, {0, 0, 1}); }

constexpr Aabb slab = box_in_sixteenths({-8, -8, -8}, {8, -6, 8});
// A post two sixteenths wide. The one that shows the step moves from x 0 at step 0 to x -6 at step
// 3, away from the fixed one at 4.
constexpr Aabb post(double x) { return box_in_sixteenths({x, -6, -1}, {x + 2, -1, 1}); }

std::vector<Tile> delayer_tiles(SignalState state) {
  const auto tile = [state](const char* face) {
    return cat("lumicors_delayer_", face, state_word(state), ".png");
  };
  return {tile(""),      "lumicors_delayer_bottom.png", tile("ends_"), tile("ends_"), tile("sides_"),
          tile("sides_")};
}

Groups delayer_groups(SignalState state, int step) {
  Groups groups{{"bendy", 2}, {"snappy", 1}, {"dig_immediate", 2}};
  // One that is on is meant to stay when its support goes.
  if (state == SignalState::off) groups.set("attached_node", 1);
  // Of all the types, only the off one of the first step is left in the creative inventory. It is
  // also what each of them drops.
  if (state == SignalState::on || step > 0) groups.set("not_in_creative_inventory", 1);
  return groups;
}

}  // namespace

Delayer::Delayer(Builtin& builtin, Lumicor& lumicor) : Services(builtin), lumicor_(lumicor) {
  for (int step = 0; step < step_count; ++step) {
    register_delayer(SignalState::off, step);
    register_delayer(SignalState::on, step);
  }
  recipes.add_shaped({delayer_name(SignalState::off, 0),
                      {{"lumicors_torch:lumicor_torch_on", "", "lumicors_torch:lumicor_torch_on"},
                       {"default:cobble", "default:cobble", "default:cobble"}}});
}

void Delayer::register_delayer(SignalState state, int step) {
  const bool is_on = state == SignalState::on;
  // The remainder leads from the last step back to the first.
  const std::string next_step = delayer_name(state, (step + 1) % step_count);
  // Just one handler is set, the one for the opposite state, so a repeated signal of the same
  // state has no action to run.
  Effector input{.rules = input_rules};
  (is_on ? input.action_off : input.action_on) = [this, step](const Signal& signal) {
    pass_on(signal, step);
  };

  builtin.register_node(
      delayer_name(state, step),
      {
          .description = is_on ? "You hacker you" : "Delayer",
          .groups = delayer_groups(state, step),
          .wield_image = is_on ? "" : "lumicors_delayer_off.png",
          .drawtype = DrawType::nodebox,
          .tiles = delayer_tiles(state),
          .node_box = FixedBoxes{{slab, post(4), post(-2 * step)}},
          .selection_box = FixedBoxes{{slab}},
          .carries_light = true,
          .sunlight_propagates = true,
          .paramtype2 = ParamType2::facedir,
          .is_ground_content = false,
          .drop = delayer_name(SignalState::off, 0),
          .sounds = node_sound_stone_defaults(),
          .on_punch = [this, next_step](const NodePunch& punch) { map.swap_type(punch.pos, next_step); },
          .on_blast = lumicor_.blast_handler(),
          .extensions = {CircuitRole{.receptor = Receptor{state, output_rules},
                                     .effector = std::move(input)}},
      });
}

// `step` was fixed when the type was registered, so a punch during the wait does not alter a delay
// already begun. The rules are likewise taken from the node as it was when the signal came.
void Delayer::pass_on(const Signal& signal, int step) {
  map.swap_type(signal.pos, delayer_name(signal.state, step));
  lumicor_.announce_after(delayer_time[step], signal.pos, signal.state, output_rules(signal.node));
}

}  // namespace loam
