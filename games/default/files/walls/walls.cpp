/*
 * Registers two cobblestone walls, each as a single node whose connected boxes depend on what lies
 * beside it, together with the recipe that turns six blocks into six walls.
 */
#include "games/default/files/walls/walls.h"

#include "games/default/files/default/sounds.h"

namespace loam {

Walls::Walls(Builtin& builtin) : Services(builtin) {
  register_("walls:cobble", "Cobblestone Wall", {"default_cobble.png"}, "default:cobble",
            node_sound_stone_defaults());
  register_("walls:mossycobble", "Mossy Cobblestone Wall", {"default_mossycobble.png"}, "default:mossycobble",
            node_sound_stone_defaults());
}

void Walls::register_(const std::string& name, std::string description, std::vector<Tile> textures,
                      const std::string& material, NodeSounds sounds) {
  // The post is 8 sixteenths wide, and each arm fills the 4 from it to the node's edge, ending 2
  // below its top. The node belongs to the wall and stone groups that it connects to, so such
  // walls join one another.
  builtin.register_node(
      name, {
                .description = std::move(description),
                .groups = {{"cracky", 3}, {"wall", 1}, {"stone", 2}, {"not_in_creative_inventory", 1}},
                .drawtype = DrawType::nodebox,
                .tiles = std::move(textures),
                .node_box =
                    ConnectedBoxes{
                        .fixed = {box_in_sixteenths({-4, -8, -4}, {4, 8, 4})},
                        .front = {box_in_sixteenths({-3, -8, -8}, {3, 6, -4})},
                        .left = {box_in_sixteenths({-8, -8, -3}, {-4, 6, 3})},
                        .back = {box_in_sixteenths({-3, -8, 4}, {3, 6, 8})},
                        .right = {box_in_sixteenths({4, -8, -3}, {8, 6, 3})},
                    },
                .connects_to = {"group:wall", "group:stone", "group:fence"},
                .carries_light = true,
                .is_ground_content = false,
                .sounds = std::move(sounds),
            });
  // The name and material are still intact here, since only the other arguments were moved from.
  const std::vector<std::string> row(3, material);
  recipes.add_shaped({cat(name, " 6"), {{"", "", ""}, row, row}});
}

}  // namespace loam
