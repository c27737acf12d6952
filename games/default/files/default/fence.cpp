/*
 * Turns a fence description into a node and its recipe. Defaults fill in the look and the
 * connections that the caller left open, while the properties that make it a fence are set in
 * every case.
 */
#include "games/default/files/default/default.h"

namespace loam {
namespace {

/// The upper and the lower rail over a patch of ground.
std::vector<Aabb> rails(double min_x, double min_z, double max_x, double max_z) {
  return {{{min_x, 4 / 16.0, min_z}, {max_x, 7 / 16.0, max_z}},
          {{min_x, -2 / 16.0, min_z}, {max_x, 1 / 16.0, max_z}}};
}

ConnectedBoxes fence_shape() {
  // Half widths: the post is a quarter of a node thick, the rails an eighth, and each rail runs
  // from the post's face to the node's edge.
  constexpr double post = 1 / 8.0, rail = 1 / 16.0;
  return {
      .fixed = {{{-post, -0.5, -post}, {post, 0.5, post}}},
      .front = rails(-rail, -0.5, rail, -post),
      .left = rails(-0.5, -rail, -post, rail),
      .back = rails(-rail, post, rail, 0.5),
      .right = rails(post, -rail, 0.5, rail),
  };
}

}  // namespace

void Default::register_fence(std::string_view name, FenceDef fence) {
  const std::vector<std::string> row = {fence.material, "group:stick", fence.material};
  // Two equal rows: four of the material and two sticks give four fences.
  recipes.add_shaped({cat(name, " 4"), {row, row}});

  NodeDef& node = fence.node;
  if (node.drawtype == DrawType::normal) node.drawtype = DrawType::nodebox;
  if (node.tiles.empty()) node.tiles = {fence.texture};
  if (std::holds_alternative<WholeNode>(node.node_box)) node.node_box = fence_shape();
  if (node.connects_to.empty()) node.connects_to = {"group:fence", "group:wood", "group:tree", "group:wall"};
  // From here on the caller's values are overwritten.
  node.carries_light = true;
  node.sunlight_propagates = true;
  node.is_ground_content = false;
  node.groups.set("fence", 1);
  builtin.register_node(name, std::move(node));
}

}  // namespace loam
