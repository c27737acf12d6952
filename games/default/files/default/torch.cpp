// A torch is one item in the hand and three nodes in the world.
#include "games/default/files/default/default.h"

namespace loam {
namespace {

// The suffix is added to the torch's item name to give the node's name, and the empty suffix marks
// the one node that is also the item.
struct Mounting {
  std::string_view suffix, mesh;
  WallMountedBoxes selection_box;
};

constexpr Mounting on_floor{
    "", "torch_floor.obj", {.bottom = {{-1 / 8.0, -0.5, -1 / 8.0}, {1 / 8.0, 2 / 16.0, 1 / 8.0}}}};
constexpr Mounting on_wall{
    "_wall", "torch_wall.obj", {.side = {{-0.5, -0.5, -1 / 8.0}, {-1 / 8.0, 1 / 8.0, 1 / 8.0}}}};
constexpr Mounting on_ceiling{
    "_ceiling", "torch_ceiling.obj", {.top = {{-1 / 8.0, -1 / 16.0, -5 / 16.0}, {1 / 8.0, 0.5, 1 / 8.0}}}};

// Facing 0 points up and 1 points down; the rest are the four sides, which share one mesh and one
// box.
const Mounting& mounting_for(int wall_facing) {
  return wall_facing == 0 ? on_ceiling : wall_facing == 1 ? on_floor : on_wall;
}

// Swaps the held stack for as many of the node that fits the clicked face, lets item_place set it,
// and turns what is left back into plain torches.
NewWielded place_torch(Builtin& builtin, const std::string& torch, Use use) {
  if (auto stack = builtin.forward_rightclick(use)) return stack;

  const ItemTypes& types = builtin.engine.types;
  // Points from the torch's cell to the clicked node: on top of a node that is (0, -1, 0), so
  // facing 1 and on_floor.
  const int wall_facing = dir_to_wallmounted((use.pointed.under - use.pointed.above).centre());
  ItemStack held = use.stack;
  use.stack = types.stack(cat(torch, mounting_for(wall_facing).suffix), held.count());
  const ItemStack left = builtin.item_place(use, wall_facing).value_or(use.stack);
  // The leftover is counted in the mounted node: if four of five "_wall" nodes are left, the
  // player gets four plain torches back.
  return held.name() == torch ? held.with_count(left.count()) : types.stack(torch, left.count());
}

bool wash_away(Builtin& builtin, const std::string& torch, NodePos pos, Node liquid) {
  builtin.spawn_item(pos.centre(), torch);
  if (builtin.engine.types.def(liquid).group("igniter") <= 0) {
    builtin.engine.effects.play_sound("default_cool_lava",
                                      {.pos = pos.centre(), .gain = 0.1, .max_hear_distance = 16});
  }
  // False lets the liquid take the cell; the torch has been spawned as an item by then.
  return false;
}

}  // namespace

void Default::register_torch(std::string_view name, const TorchDef& torch) {
  // The callbacks below outlive the view, so they capture this copy.
  const std::string item(name);
  for (const Mounting& mounting : {on_floor, on_wall, on_ceiling}) {
    const bool is_item = mounting.suffix.empty();
    builtin.register_node(
        cat(":", name, mounting.suffix),
        {
            .description = torch.description,
            .groups = is_item ? torch.groups : torch.groups.with({{"not_in_creative_inventory", 1}}),
            .inventory_image = is_item ? torch.inventory_image : "",
            .wield_image = is_item ? torch.wield_image : "",
            .drawtype = DrawType::mesh,
            .tiles = torch.tiles,
            .mesh = std::string(mounting.mesh),
            .selection_box = mounting.selection_box,
            .carries_light = true,
            .sunlight_propagates = true,
            .light_source = torch.light_source,
            .paramtype2 = ParamType2::wallmounted,
            .walkable = false,
            .floodable = true,
            .drop = item,
            .sounds = torch.sounds,
            .on_place = [this, item](const Use& use) { return place_torch(builtin, item, use); },
            .on_flood = [this, item](NodePos pos, Node,
                                     Node liquid) { return wash_away(builtin, item, pos, liquid); },
            .on_blast = torch.on_blast,
            .extensions = torch.extensions,
        });
  }
}

}  // namespace loam
