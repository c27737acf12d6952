/*
 * Registers each button as a pair of node types, released and pressed, and switches between them.
 * A punch or a right click goes through `press`, which flips the node and starts its timer; the
 * timer of the pressed type calls `button_turnoff`, which flips it back. Both ways use `flip`, so
 * each change is announced to the circuits and heard. The handlers capture `this`, so the object
 * must live as long as the definitions.
 */
#include "games/default/files/bluestone/lumicors_button/lumicors_button.h"

#include "games/default/files/default/sounds.h"

namespace loam {

struct ButtonMaterial {
  const char *basename, *description, *texture, *ingredient;
};

namespace {

constexpr ButtonMaterial materials[] = {
    {"lumicors_button:button_stone", "Stone Button", "default_stone.png", "default:cobble"},
    {"lumicors_button:button_wood", "Wood Button", "default_wood.png", "group:wood"},
};

constexpr double pressed_seconds = 1;

// An empty marker that only the pressed definition carries, so that `button_turnoff` need not
// compare names.
struct PressedButton {};

}  // namespace

Buttons::Buttons(Builtin& builtin, Lumicor& lumicor) : Services(builtin), lumicor_(lumicor) {
  for (const ButtonMaterial& material : materials) {
    lumicor.register_node(material.basename, [&](SignalState state) { return button_def(material, state); });
    recipes.add_shaped({cat(material.basename, "_off 2"), {{material.ingredient}}});
  }
}

NodeDef Buttons::button_def(const ButtonMaterial& material, SignalState state) {
  const bool is_pressed = state == SignalState::on;
  NodeDef def{
      .description = material.description,
      .groups = {{"dig_immediate", 2}},
      .drawtype = DrawType::nodebox,
      .tiles = {material.texture},
      .node_box = FixedBoxes{{box_in_sixteenths({-4, -2, is_pressed ? 7.0 : 6.0}, {4, 2, 8})}},
      .carries_light = true,
      .sunlight_propagates = true,
      .paramtype2 = ParamType2::facedir,
      .is_ground_content = false,
      .walkable = false,
      .sounds = node_sound_stone_defaults(),
      .extensions = {CircuitRole{.receptor = Receptor{state, rule_presets::buttonlike_get}}},
  };
  // Only the released type answers punches and clicks, so pressing again cannot restart the timer.
  // The pressed one returns false from its timer to stop it from repeating.
  if (is_pressed) {
    def.groups.set("not_in_creative_inventory", 1);
    def.on_timer = [this](NodePos pos, double) {
      button_turnoff(pos);
      return false;
    };
    def.set_extension(PressedButton{});
  } else {
    def.on_punch = [this](const NodePunch& punch) { press(punch.pos, punch.node); };
    def.on_rightclick = [this](const NodeClick& click) {
      press(click.pos, click.node);
      return NewWielded{};
    };
  }
  return def;
}

// The timer starts after the flip because its handler belongs to the pressed type.
void Buttons::press(NodePos pos, Node node) {
  flip(pos, node, "lumicors_button_push");
  map.start_timer(pos, pressed_seconds);
}

// The node is looked up afresh, since something else may stand there by now; without the marker
// nothing happens.
void Buttons::button_turnoff(NodePos pos) {
  if (map.def_at(pos).extension<PressedButton>()) flip(pos, map.get(pos), "lumicors_button_pop");
}

// `flipstate` runs as an argument of `announce`, so the node has changed before the circuits hear
// of its new state.
void Buttons::flip(NodePos pos, Node node, std::string_view sound) {
  lumicor_.announce(pos, lumicor_.flipstate(pos, node), rule_presets::buttonlike_get(node));
  effects.play_sound(sound, {.pos = pos.centre()});
}

}  // namespace loam
