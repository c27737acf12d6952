/*
 * Registers panes as pairs of node types and swaps one for the other as their surroundings change.
 * Placing or digging a node, or loading old panes, leads to update_pane, which looks at the four
 * horizontal neighbours and picks the flat plate with a facing or the post with arms. Both types
 * share a base name, and the suffix tells them apart.
 */
#include "games/default/files/xpanes/xpanes.h"

namespace loam {
namespace {

constexpr std::string_view flat_suffix = "_flat";
constexpr int side_count = 4;
/// Older worlds have a numbered type for each shape.
constexpr int old_shape_count = 15;

// The post is one sixteenth of a node thick, and an arm fills the 7.5 sixteenths between it and
// the node's side.
ConnectedBoxes post_with_arms() {
  return {
      .fixed = {box_in_sixteenths({-0.5, -8, -0.5}, {0.5, 8, 0.5})},
      .front = {box_in_sixteenths({-0.5, -8, -8}, {0.5, 8, -0.5})},
      .left = {box_in_sixteenths({-8, -8, -0.5}, {-0.5, 8, 0.5})},
      .back = {box_in_sixteenths({-0.5, -8, 0.5}, {0.5, 8, 8})},
      .right = {box_in_sixteenths({0.5, -8, -0.5}, {8, 8, 0.5})},
  };
}

}  // namespace

Xpanes::Xpanes(Builtin& builtin) : Services(builtin) {
  register_types();

  // Runs for any node, not just panes, because stone, glass, wood or a tree set beside a pane can
  // change its shape too.
  builtin.register_on_placenode([this](const Placement& placed) {
    update_with_neighbours(placed.pos);
    return false;
  });
  builtin.register_on_dignode([this](const Dig& dug) { update_neighbours(dug.pos); });
  // The aliases turn numbered panes of older worlds into flat ones whatever their shape was, so
  // the real shape is worked out from the neighbours here.
  builtin.register_lbm({
      .name = "xpanes:gen2",
      .nodenames = {"group:pane"},
      .action = [this](NodePos pos, Node) { update_with_neighbours(pos); },
  });
}

void Xpanes::register_pane(std::string_view name, const PaneDef& pane) {
  const std::string flat_name = cat("xpanes:", name, flat_suffix);
  for (int shape = 1; shape <= old_shape_count; ++shape)
    builtin.register_alias(cat("xpanes:", name, '_', shape), flat_name);

  const Tile face = pane.texture, edge = pane.edge_texture;
  NodeDef flat{
      .description = pane.description,
      .groups = pane.groups.with({{"pane", 1}}),
      .drawtype = DrawType::nodebox,
      .use_texture_alpha = pane.use_texture_alpha,
      .carries_light = true,
      .sunlight_propagates = true,
      .is_ground_content = false,
      .drop = flat_name,
      .sounds = pane.sounds,
  };
  // Copied before the flat type gets its own images, tiles and box. Both types drop the flat item,
  // so a junction gives back the ordinary pane when dug.
  NodeDef connected = flat;

  flat.inventory_image = pane.inventory_image;
  flat.wield_image = pane.wield_image;
  flat.tiles = {edge, edge, edge, edge, face, face};
  flat.node_box = FixedBoxes{{box_in_sixteenths({-8, -8, -0.5}, {8, 8, 0.5})}};
  flat.connect_sides = {.front = false, .back = false};
  flat.paramtype2 = ParamType2::facedir;
  // The leading colon permits a name under a prefix other than the loading module's. This method
  // is public, so another module may be the one that calls it.
  builtin.register_node(cat(':', flat_name), std::move(flat));

  connected.groups.set("not_in_creative_inventory", 1);
  connected.tiles = {edge, edge, face};
  connected.node_box = post_with_arms();
  connected.connects_to = connects_to_;
  builtin.register_node(cat(":xpanes:", name), std::move(connected));

  recipes.add_shaped({cat(flat_name, ' ', pane.recipe_count), pane.recipe});
}

void Xpanes::register_old_name(std::string_view old_name, std::string_view pane) {
  const std::string flat_name = cat("xpanes:", pane, flat_suffix);
  builtin.register_alias(cat("xpanes:", old_name), flat_name);
  for (int shape = 1; shape <= old_shape_count; ++shape)
    builtin.register_alias(cat("xpanes:", old_name, '_', shape), flat_name);
}

void Xpanes::update_pane(NodePos pos) {
  const Node node = map.get(pos);
  if (!panes_.contains(node)) return;
  std::string_view name = types.name(node);
  if (name.ends_with(flat_suffix)) name.remove_suffix(flat_suffix.size());

  std::vector<int> joined;
  for (int side = 0; side < side_count; ++side) {
    if (connecting_.contains(map.get(pos + *facedir_to_dir(side)))) joined.push_back(side);
  }
  // Sides are in ascending order, so a difference of 2 means opposite ones: {1, 3} is a line,
  // while {0, 3} is a corner. One neighbour or none also leaves a flat plate.
  const bool is_in_line = joined.size() < 2 || (joined.size() == 2 && joined[1] - joined[0] == 2);
  // {1, 3} gives (3 + 1) % 4 = 0 and {0, 2} gives 3, a quarter turn apart. A pane without
  // neighbours keeps the facing it has.
  const int facing = joined.empty() ? node.param2 : (joined.back() + 1) % side_count;

  const Node wanted = is_in_line ? types.node(cat(name, flat_suffix), facing) : types.node(name);
  if (wanted.id != node.id || wanted.param2 != node.param2) map.set(pos, wanted);
}

// One round is enough: a pane that changes shape stays in the group "pane", so its own neighbours
// still see the same thing.
void Xpanes::update_neighbours(NodePos pos) {
  for (int side = 0; side < side_count; ++side) update_pane(pos + *facedir_to_dir(side));
}

void Xpanes::update_with_neighbours(NodePos pos) {
  update_pane(pos);
  update_neighbours(pos);
}

}  // namespace loam
