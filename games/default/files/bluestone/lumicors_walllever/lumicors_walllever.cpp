/*
 * Registers a lever as an off and an on type, with a handle that points down or up. A punch and a
 * right click both end in pull, which flips the node to the other type, announces the new state
 * along the rules for its facing and plays a sound. The node type itself holds the state, so
 * nothing else has to be kept.
 */
#include "games/default/files/bluestone/lumicors_walllever/lumicors_walllever.h"

#include "games/default/files/default/sounds.h"

namespace loam {
namespace {

// The base fills the two sixteenths next to the back of the node, at z 6 to 8, and the handle lies
// on it at z 4 to 6. The two handles mirror each other about the middle: y 0 to 8 and y -8 to 0.
constexpr Aabb base = box_in_sixteenths({-2, -3, 6}, {2, 3, 8});
constexpr Aabb handle_up = box_in_sixteenths({-1, 0, 4}, {1, 8, 6});
constexpr Aabb handle_down = box_in_sixteenths({-1, -8, 4}, {1, 0, 6});

Tile tile(std::string_view face) { return cat("brannoc_wall_lever_", face, ".png"); }

}  // namespace

WallLever::WallLever(Builtin& builtin, Lumicor& lumicor) : Services(builtin), lumicor_(lumicor) {
  lumicor.register_node("lumicors_walllever:wall_lever",
                        [this](SignalState state) { return lever_def(state); });
  recipes.add_shaped({"lumicors_walllever:wall_lever_off 2", {{"default:cobble"}, {"default:stick"}}});
}

NodeDef WallLever::lever_def(SignalState state) {
  const bool is_on = state == SignalState::on;
  NodeDef def{
      .description = "Lever",
      .groups = {{"dig_immediate", 2}},
      .inventory_image = "brannoc_wall_lever.png",
      .wield_image = "brannoc_wall_lever.png",
      .drawtype = DrawType::nodebox,
      .tiles = {tile(is_on ? "top" : "tb"), tile(is_on ? "tb" : "bottom"), tile("sides"), tile("sides"),
                tile("back"), tile(state_word(state))},
      .node_box = FixedBoxes{{base, is_on ? handle_up : handle_down}},
      .carries_light = true,
      .sunlight_propagates = true,
      .paramtype2 = ParamType2::facedir,
      .is_ground_content = false,
      .walkable = false,
      .sounds = node_sound_wood_defaults(),
      .on_punch = [this](const NodePunch& punch) { pull(punch.pos, punch.node); },
      .on_rightclick =
          [this](const NodeClick& click) {
            pull(click.pos, click.node);
            return NewWielded{};
          },
      .extensions = {CircuitRole{.receptor = Receptor{state, rule_presets::buttonlike_get}}},
  };
  if (is_on) def.groups.set("not_in_creative_inventory", 1);
  return def;
}

void WallLever::pull(NodePos pos, Node node) {
  // The state that flipstate returns is the one announced, so node and circuit agree.
  lumicor_.announce(pos, lumicor_.flipstate(pos, node), rule_presets::buttonlike_get(node));
  effects.play_sound("lumicors_lever", {.pos = pos.centre()});
}

}  // namespace loam
