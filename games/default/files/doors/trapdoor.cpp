/*
 * Registers a trapdoor as two nodes, the plain name when closed and the same name with a suffix
 * when open, and switches between them. The open node starts as a copy of the closed one, so both
 * share the click handler, hinge sounds and owner rule.
 */
#include "games/default/files/doors/doors.h"

namespace loam {
namespace {

constexpr std::string_view open_suffix = "_open";

}  // namespace

void Doors::register_trapdoor(std::string_view short_name, const TrapdoorDef& trapdoor) {
  const std::string name = full_name(short_name);
  const std::string &front = trapdoor.tile_front, &side = trapdoor.tile_side;

  NodeDef closed{
      .description = trapdoor.description,
      .groups = trapdoor.groups,
      .inventory_image = trapdoor.inventory_image,
      .wield_image = trapdoor.wield_image,
      .drawtype = DrawType::nodebox,
      .tiles = {front, front + "^[transformFY", side, side, side, side},
      .node_box = FixedBoxes{{box_in_sixteenths({-8, -8, -8}, {8, -6, 8})}},
      .carries_light = true,
      .paramtype2 = ParamType2::facedir,
      .is_ground_content = false,
      .sounds = trapdoor.sounds,
      .on_rightclick =
          [this](const NodeClick& click) {
            trapdoor_toggle(click.pos, click.clicker);
            return NewWielded();
          },
      .extensions = {trapdoor.hinge},
  };
  // These handlers must be set before the copy below, or the open trapdoor would lack them and
  // lose its digging check.
  if (trapdoor.protected_) {
    closed.can_dig = [this](const Dig& dig) { return may_use(dig.pos, dig.digger); };
    closed.after_place_node = [this](const Placement& placed) {
      claim(placed.pos, placed.placer);
      return creative_.is_enabled_for(placed.placer.name());
    };
  }

  NodeDef open = closed;
  open.groups.set("not_in_creative_inventory", 1);
  open.tiles = {side,
                side + "^[transformR180",
                side + "^[transformR270",
                side + "^[transformR90",
                front + "^[transformR180",
                front + "^[transformFY"};
  // The same plate, two sixteenths thick, now stands upright at one side instead of lying on the
  // floor.
  open.node_box = FixedBoxes{{box_in_sixteenths({-8, -8, 6}, {8, 8, 8})}};
  open.drop = name;

  builtin.register_node(cat(name, open_suffix), std::move(open));
  builtin.register_node(name, std::move(closed));
  registered_trapdoors.insert({name, cat(name, open_suffix)});
}

bool Doors::trapdoor_toggle(NodePos pos, Player player) {
  const std::string& name = map.name_at(pos);
  // may_use comes first so that an old owner field is moved even when no player is given; its
  // answer counts only when there is one.
  if (!registered_trapdoors.contains(name) || (!may_use(pos, player) && player)) return false;

  const bool opens = !name.ends_with(open_suffix);
  play_hinge(pos, opens);
  // Closing cuts five characters, so "doors:trapdoor_open" becomes "doors:trapdoor".
  map.swap_type(pos, opens ? cat(name, open_suffix) : name.substr(0, name.size() - open_suffix.size()));
  return true;
}

}  // namespace loam
