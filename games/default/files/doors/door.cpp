/*
 * Turns a door definition into a craft item and two nodes, "_a" and "_b", then places and toggles
 * them. Placing picks the variant by whether a door stands to the left and stores the state in the
 * node's metadata. Toggling flips the open bit of that state and derives the variant and the
 * rotation from it, so state, node name and param2 must change together.
 */
#include "games/default/files/doors/doors.h"

namespace loam {
namespace {

// The bits of the field "state".
constexpr int is_open = 1, is_hinged_right = 2;

// Reaches from y -0.5 to 1.5: the node sits in the lower cell and its panel covers the one above.
constexpr Aabb door_panel = box_in_sixteenths({-8, -8, -8}, {8, 24, -6});

/// An open door is shown by its mirror image, a quarter turn further.
bool shows_b(int state) { return state == is_open || state == is_hinged_right; }

}  // namespace

void Doors::register_(std::string_view short_name, const DoorDef& door) {
  const std::string name = full_name(short_name);
  builtin.register_craftitem(cat(':', name),
                             {
                                 .description = door.description,
                                 .groups = door.groups,
                                 .inventory_image = door.inventory_image,
                                 .on_place = [this, name, is_owned = door.protected_](
                                                 const Use& use) { return place_door(use, name, is_owned); },
                             });
  if (!door.recipe.empty()) recipes.add_shaped({name, door.recipe});

  NodeDef node{
      .description = door.description,
      .groups = door.groups.with({{"not_in_creative_inventory", 1}, {"door", 1}}),
      .drawtype = DrawType::mesh,
      .tiles = door.tiles,
      .selection_box = FixedBoxes{{door_panel}},
      .collision_box = FixedBoxes{{door_panel}},
      .carries_light = true,
      .sunlight_propagates = true,
      .paramtype2 = ParamType2::facedir,
      .is_ground_content = false,
      .drop = name,
      .sounds = door.sounds,
      .after_dig_node = [this](const Dig& dug) { builtin.check_for_falling(dug.pos.above()); },
      .on_rightclick =
          [this](const NodeClick& click) {
            door_toggle(click.pos, click.clicker);
            return NewWielded();
          },
      .extensions = {door.hinge},
  };
  // A handler given by the definition replaces the toggle altogether.
  if (door.on_rightclick) node.on_rightclick = door.on_rightclick;
  if (door.protected_) node.can_dig = [this](const Dig& dig) { return may_use(dig.pos, dig.digger); };

  for (const std::string_view variant : {"a", "b"}) {
    node.mesh = cat("door_", variant, ".obj");
    builtin.register_node(cat(':', name, '_', variant), node);
    // Stored without the colon, since door_toggle looks up the name that the node has in the map.
    registered_doors.insert(cat(name, '_', variant));
  }
}

NewWielded Doors::place_door(Use use, const std::string& name, bool is_owned) {
  if (auto stack = builtin.forward_rightclick(use)) return stack;

  const std::optional<NodePos> pos = builtin.placement_target(use.pointed);
  // The upper cell gets no node, but it must be loaded and replaceable to leave room for the
  // panel.
  if (!pos || !map.is_loaded(pos->above()) || !map.def_at(pos->above()).buildable_to) return use.stack;
  for (const NodePos cell : {*pos, pos->above()}) {
    if (engine.protection.is_protected(cell, use.user.name())) return use.stack;
  }

  // Beside another door it is hinged on the far side, which makes the two a double door.
  const int facing = use.user ? dir_to_facedir(use.user.look_dir()) : 0;
  // Adding 3 modulo 4 is a quarter turn to the left: facing 0 looks at direction 3.
  const bool has_door_on_left = map.def_at(*pos + *facedir_to_dir((facing + 3) % 4)).group("door") == 1;
  const Node old_node = map.get(*pos);
  map.set(*pos, cat(name, has_door_on_left ? "_b" : "_a"), facing);
  // Written after map.set, because setting a node clears its metadata.
  map.meta(*pos).set_number("state", has_door_on_left ? is_hinged_right : 0);
  if (is_owned) claim(*pos, use.user);

  if (!creative_.is_enabled_for(use.user.name())) use.stack.take();
  if (const auto& sound = map.def_at(*pos).sounds->place) {
    effects.play_sound(sound->name, {.pos = pos->centre(), .gain = sound->gain});
  }
  builtin.run_place_hooks({*pos, map.get(*pos), old_node, use.user, use.stack, use.pointed});
  return use.stack;
}

// A door from a structure template has no state yet, and is closed.
int Doors::door_state(NodePos pos) const {
  const std::string state = map.meta(pos).get("state");
  if (state.empty()) return map.name_at(pos).ends_with("_b") ? is_hinged_right : 0;
  // Text that is no number gives -2, which door_toggle flips to -1 and then refuses as out of
  // range.
  return parse_int(state).value_or(-2);
}

bool Doors::door_toggle(NodePos pos, Player player) {
  const Node node = map.get(pos);
  const std::string& name = types.name(node);
  // The check of may_use applies to players; a call without one passes.
  if (!registered_doors.contains(name) || (!may_use(pos, player) && player)) return false;

  const int state = door_state(pos) ^ is_open;
  if (state < 0 || state > (is_open | is_hinged_right) || node.param2 > 3) return false;

  play_hinge(pos, state & is_open);
  const std::string variant = cat(name.substr(0, name.size() - 1), shows_b(state) ? 'b' : 'a');
  // A closed "_a" door with param2 1 opens as "_b" with 2, and closing adds 3, which gives 5
  // modulo 4, so 1 again. The swap keeps the metadata, which set would clear.
  map.swap(pos, types.node(variant, (node.param2 + (shows_b(state) ? 1 : 3)) % 4));
  map.meta(pos).set_number("state", state);
  return true;
}

}  // namespace loam
