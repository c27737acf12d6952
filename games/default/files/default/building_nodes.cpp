// Things to build with that are no plain cubes.
#include "games/default/files/default/catalogue.h"

namespace loam {
namespace {

// The common base of ladder and vine: a flat picture on a wall that players can pass through and
// climb. One name serves item and node pictures alike, so "vine" gives "default_vine.png" for
// both. Callers get the definition by value and change what differs before registering it.
NodeDef climbable_face(std::string description, std::string_view name, NodeSounds sounds) {
  return {
      .description = std::move(description),
      .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 3}, {"flammable", 2}},
      .inventory_image = base_picture(name),
      .wield_image = base_picture(name),
      .drawtype = DrawType::signlike,
      .tiles = base_tiles(name),
      .selection_box = WallMountedBoxes{},
      .carries_light = true,
      .paramtype2 = ParamType2::wallmounted,
      .walkable = false,
      .climbable = true,
      .sounds = std::move(sounds),
  };
}

void remove_vines_below(Map& map, NodePos top) {
  // Starts one node below the dug vine and goes down until it meets something else. Vines under a
  // gap therefore stay, and so do those above the dug one.
  for (NodePos pos = top.below(); map.name_at(pos) == "default:vine"; pos = pos.below()) map.remove(pos);
}

void register_climbables(Builtin& builtin) {
  NodeDef ladder = climbable_face("Wooden Ladder", "ladder_wood", node_sound_wood_defaults());
  // In this group a node drops off once the wall that holds it is gone. The vine is not given the
  // group.
  ladder.groups.set("attached_node", 1);
  ladder.sunlight_propagates = true;
  ladder.is_ground_content = false;
  // aliases.cpp points "default:ladder" to this name, so the two must change together.
  builtin.register_node("default:ladder_wood", std::move(ladder));

  NodeDef vine = climbable_face("Vine", "vine", node_sound_leaves_defaults());
  vine.drop = "";
  // The handler runs long after this function has returned and holds `builtin` by reference, so
  // that object must outlive the node definitions. The map is looked up only when a vine is dug.
  vine.after_dig_node = [&builtin](const Dig& dug) { remove_vines_below(builtin.engine.map, dug.pos); };
  builtin.register_node("default:vine", std::move(vine));
}

void register_see_through_blocks(Builtin& builtin) {
  // With the framed look the first picture is the frame and the second the detail drawn on the
  // pane, so their order matters.
  builtin.register_node("default:glass", {
                                             .description = "Glass",
                                             .groups = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}},
                                             .drawtype = DrawType::glasslike_framed_optional,
                                             .tiles = {"default_glass.png", "default_glass_detail.png"},
                                             .carries_light = true,
                                             .sunlight_propagates = true,
                                             .is_ground_content = false,
                                             .drop = "",
                                             .sounds = node_sound_glass_defaults(),
                                         });
  // The -100 percent takes away all fall damage on landing, and the jump group keeps a player from
  // jumping off. The node is drawn as a small cube inside a full one, which the translucent
  // texture lets show through. Being a nodebox, it is named outright in is_block() of tabs.cpp.
  builtin.register_node("default:slimeblock", {
                                                  .description = "Slime Block",
                                                  .groups = {{"oddly_breakable_by_hand", 3},
                                                             {"disable_jump", 1},
                                                             {"fall_damage_add_percent", -100},
                                                             {"speed", -30}},
                                                  .drawtype = DrawType::nodebox,
                                                  .tiles = {"default_slimeblock.png"},
                                                  .use_texture_alpha = true,
                                                  .node_box = FixedBoxes{{Aabb::cube(0.25), Aabb::cube(0.5)}},
                                                  .carries_light = true,
                                                  .sunlight_propagates = true,
                                              });
}

}  // namespace

// Ladder, vine, glass and slime block are complete definitions registered directly. Fence and
// torch go through helpers of `Default` and give just the parts that are their own.
void register_building_nodes(Builtin& builtin, Default& default_) {
  register_climbables(builtin);
  register_see_through_blocks(builtin);
  // The old fence names in aliases.cpp all lead to this one node, so its name must stay in step
  // with them.
  default_.register_fence(
      "default:fence_wood",
      {
          .material = "default:wood",
          .texture = "default_wood.png",
          .node =
              {
                  .description = "Apple Wood Fence",
                  .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}},
                  .inventory_image = "default_wood_fence.png",
                  .sounds = node_sound_wood_defaults(),
              },
      });
  // Light loses one level with each node it crosses, so from 12 it is down to 1 at eleven nodes
  // away. The group "attached_node" makes the torch drop when its support is removed, and
  // "dig_immediate" 3 lets it be dug at once.
  default_.register_torch("default:torch", {
                                               .description = "Torch",
                                               .groups = {{"choppy", 2},
                                                          {"dig_immediate", 3},
                                                          {"flammable", 1},
                                                          {"attached_node", 1},
                                                          {"torch", 1}},
                                               .inventory_image = "default_torch.png",
                                               .wield_image = "default_torch.png",
                                               .tiles = {"default_torch.png"},
                                               .light_source = 12,
                                               .sounds = node_sound_wood_defaults(),
                                           });
}

}  // namespace loam
