/*
 * Registers two families of cobblestone walls, with a node for each shape, and keeps placed walls
 * matching their surroundings. The shape number links both halves: boxes_of turns it into boxes at
 * registration, and update_wall works it out from the neighbours and puts it in the node name.
 * Placing and digging both lead to update_wall_global, while a newly placed wall picks its own
 * shape through on_construct.
 */
#include "games/default/files/wallet/wallet.h"

namespace loam {
namespace {

/// A shape's number has one bit for each of these sides that it reaches out to.
struct Side {
  NodePos dir;
  Aabb arm;
};

// The index is the bit: +x is 1, +z is 2, -x is 4 and -z is 8. Reordering the entries would change
// what along_x and along_z mean.
constexpr Side sides[] = {
    {{1, 0, 0}, box_in_sixteenths({4, -8, -3}, {8, 5, 3})},
    {{0, 0, 1}, box_in_sixteenths({-3, -8, 4}, {3, 5, 8})},
    {{-1, 0, 0}, box_in_sixteenths({-8, -8, -3}, {-4, 5, 3})},
    {{0, 0, -1}, box_in_sixteenths({-3, -8, -8}, {3, 5, -4})},
};
constexpr int along_x = 0b0101, along_z = 0b1010, crossing = along_x | along_z;
/// Added to the number of a straight wall that carries something, and so needs a post.
constexpr int bearing = 11;

constexpr Aabb post = box_in_sixteenths({-4, -8, -4}, {4, 8, 4});
constexpr Aabb x_run = box_in_sixteenths({-8, -8, -3}, {8, 5, 3});
constexpr Aabb z_run = box_in_sixteenths({-3, -8, -8}, {3, 5, 8});
/// Too tall to jump over.
constexpr Aabb barrier = box_in_sixteenths({-4, -16, -4}, {4, 16, 4});

FixedBoxes boxes_of(int shape) {
  // Bearing walls are 5 + 11 = 16 and 10 + 11 = 21, both above 15, so they cannot clash with a set
  // of sides.
  if (shape > crossing) return {{post, shape - bearing == along_x ? x_run : z_run}};

  FixedBoxes shaped;
  int arms = shape;
  for (const auto& [both_ends, run] : {std::pair{along_x, x_run}, {along_z, z_run}}) {
    // Two opposite arms become one run. Shape 7 holds 5, so it gets the run along x, and the
    // remaining 2 adds the arm towards +z.
    if ((shape & both_ends) != both_ends) continue;
    shaped.boxes.push_back(run);
    arms &= ~both_ends;
  }
  for (std::size_t side = 0; side < std::size(sides); ++side) {
    if (arms >> side & 1) shaped.boxes.push_back(sides[side].arm);
  }
  if (shape != along_x && shape != along_z) shaped.boxes.push_back(post);
  return shaped;
}

}  // namespace

struct Wallet::Family {
  std::string name, description, image, tile, material;
};

Wallet::Wallet(Builtin& builtin) : Services(builtin) {
  register_family(
      {"wallet:wall", "Cobblestone Wall", "cobblestone_wallet.png", "default_cobble.png", "default:cobble"});
  register_family({"wallet:wallmossy", "Mossy Cobblestone Wall", "cobblestonemossy_wallet.png",
                   "default_mossycobble.png", "default:mossycobble"});

  builtin.register_on_placenode([this](const Placement& placed) {
    update_wall_global(placed.pos);
    return false;
  });
  builtin.register_on_dignode([this](const Dig& dug) { update_wall_global(dug.pos); });
}

void Wallet::register_family(const Family& family) {
  NodeDef wall{
      .groups = {{"cracky", 3}, {"wall", 1}, {"stone", 2}},
      .drawtype = DrawType::nodebox,
      .tiles = {family.tile},
      .collision_box = FixedBoxes{{barrier}},
      .carries_light = true,
      .drop = family.name,
  };
  for (int shape = 0; shape <= along_z + bearing; ++shape) {
    if (shape > crossing && shape != along_x + bearing && shape != along_z + bearing) continue;
    wall.node_box = boxes_of(shape);
    builtin.register_node(cat(family.name, '_', shape), wall);
  }

  // Set after the loop, so that only the item's own node has these; update_wall replaces it with a
  // shape once it is constructed.
  wall.description = family.description;
  wall.inventory_image = family.image;
  wall.node_box = FixedBoxes{{post}};
  wall.on_construct = [this](NodePos pos) { update_wall(pos); };
  builtin.register_node(family.name, std::move(wall));

  const std::vector<std::string> row(3, family.material);
  recipes.add_shaped({cat(family.name, " 6"), {row, row}});
}

void Wallet::update_wall(NodePos pos) {
  const std::string& name = map.name_at(pos);
  if (!name.starts_with("wallet:wall")) return;

  int shape = 0;
  for (std::size_t side = 0; side < std::size(sides); ++side) {
    // Anything walkable counts, not just walls.
    if (map.def_at(pos + sides[side].dir).walkable) shape |= 1 << side;
  }
  if ((shape == along_x || shape == along_z) && map.def_at(pos.above()).walkable) shape += bearing;
  // A wall that stands alone reaches out to every side.
  if (shape == 0) shape = crossing;
  map.set(pos, cat(name.starts_with("wallet:wallmossy") ? "wallet:wallmossy_" : "wallet:wall_", shape));
}

void Wallet::update_wall_global(NodePos pos) {
  for (const Side& side : sides) update_wall(pos + side.dir);
  // The wall below may gain or lose its post. The one above never looks down, so it needs no
  // update.
  update_wall(pos.below());
}

}  // namespace loam
