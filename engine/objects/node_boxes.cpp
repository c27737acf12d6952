/*
 * Turns the nodes in a region into the boxes that a body collides with. `gather` walks the cells,
 * adds each node's shape and then looks one cell further out for shapes that reach in. If it met
 * nothing but whole cubes, it leaves them as a bit mask in the caller's `CellsSeen`, from which a
 * later `gather` or `is_solid_cube` can answer without reading the map. What is worked out from
 * the node types is renewed when their revision changes, and `gather` sees to that before it adds
 * any shape.
 */
#include "engine/objects/node_boxes.h"

#include <algorithm>
#include <utility>

#include "engine/items/facing.h"

namespace loam {
namespace {

constexpr Aabb whole_cell = Aabb::cube(0.5);

const NodeShape& collision_shape(const NodeDef& def) {
  return def.collision_box ? *def.collision_box : def.node_box;
}

// The low five bits hold the facing, of which 24 are real: a param2 of 37 gives 5, while 30 falls
// back to 0, as does a node whose type has no facing.
int facing_of(const NodeDef& def, Node node) {
  const int facing = node.param2 % 32;
  return holds_facedir(def.paramtype2) && facing < 24 ? facing : 0;
}

// A turn can swap the corners' coordinates, so they are sorted again. Half a turn about y takes z
// from 0.4..0.5 to -0.4..-0.5, which would be a box with its min above its max.
Aabb turned(const Aabb& box, int facing) {
  const Vec3 a = turn_by_facedir(box.min, facing);
  const Vec3 b = turn_by_facedir(box.max, facing);
  return {{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
          {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}};
}

// A param2 that names no wall, or a type that is not wall mounted, counts as standing on the
// floor.
Aabb mounted(const WallMountedBoxes& shape, const NodeDef& def, Node node) {
  const NodePos down{0, -1, 0};
  const NodePos wall =
      holds_wallmounted(def.paramtype2) ? wallmounted_to_dir(node.param2 % 8).value_or(down) : down;
  if (wall.y != 0) return wall.y > 0 ? shape.top : shape.bottom;
  // The facing 0 looks along +z and has -x, where the box is given, on its left.
  return turned(shape.side, dir_to_facedir(NodePos{wall.z, 0, -wall.x}.centre()));
}

/// How many cells the walk of the box visits before the position.
int walk_index(const Box& box, NodePos pos) {
  // This must keep the order of the walk, z fastest and x slowest, or the bits of `CellsSeen`
  // would be read for the wrong cells. In a box of 2 by 3 by 2, the offset (1, 2, 0) gives (1 * 3
  // + 2) * 2 + 0 = 10.
  const NodePos size = box.size(), from_corner = pos - box.min;
  return (from_corner.x * size.y + from_corner.y) * size.z + from_corner.z;
}

// It is enough to test the two extreme corners. The boxes are tested unturned, which holds for
// every facing, as quarter turns map the cell onto itself.
bool overhangs(const std::vector<Aabb>& boxes) {
  return std::any_of(boxes.begin(), boxes.end(), [](const Aabb& box) {
    return !whole_cell.touches({box.min, box.min}) || !whole_cell.touches({box.max, box.max});
  });
}

bool overhangs(const NodeShape& shape) {
  if (const auto* fixed = std::get_if<FixedBoxes>(&shape)) return overhangs(fixed->boxes);
  if (const auto* hung = std::get_if<WallMountedBoxes>(&shape)) {
    return overhangs(std::vector{hung->top, hung->bottom, hung->side});
  }
  const auto* joined = std::get_if<ConnectedBoxes>(&shape);
  return joined && (overhangs(joined->fixed) || overhangs(joined->front) || overhangs(joined->left) ||
                    overhangs(joined->back) || overhangs(joined->right));
}

/// Whether the node lets a neighbour join it on the side that lies in this direction.
bool accepts_connection(const NodeDef& def, Node node, NodePos direction) {
  // The sides are given for the unturned node, so each is turned until one lands on the direction.
  // With half a turn, -z is answered by `back`. A node tipped over may have its top or bottom
  // there; no side matches then, and it accepts.
  const ConnectSides& sides = def.connect_sides;
  const std::pair<Vec3, bool> unturned[] = {
      {{0, 0, -1}, sides.front}, {{-1, 0, 0}, sides.left}, {{0, 0, 1}, sides.back}, {{1, 0, 0}, sides.right}};
  for (const auto& [side, open] : unturned) {
    if (round_to_node(turn_by_facedir(side, facing_of(def, node))) == direction) return open;
  }
  return true;
}

}  // namespace

void NodeBoxes::gather(const Aabb& region, std::vector<Aabb>& boxes, CellsSeen* seen) {
  if (studied_revision_ != types_.revision()) study_types();
  boxes.clear();
  const Box cells{round_to_node(region.min), round_to_node(region.max)};
  if (seen && seen->cells == cells && still_holds(*seen)) return add_cubes(*seen, boxes);
  // The mask has one bit for each cell, so a walk of more than 64 cells is never kept. Past the
  // 64th cell `bit` is 0 and marks nothing.
  std::uint64_t cubes = 0, bit = 1;
  bool only_cubes = cells.volume() <= 64;
  // The cells mostly lie in one block, so a block is looked up only when the walk enters it.
  const Block* block = nullptr;
  for (NodePos pos : cells) {
    const std::uint64_t cell_bit = std::exchange(bit, bit << 1);
    if (!block || block->pos != BlockPos::of(pos)) block = map_.loaded_block(BlockPos::of(pos));
    const Node node = block ? (*block)[cell_index(pos)] : Node{ContentId::ignore};
    if (node.is_air()) continue;
    const NodeTraits traits = types_.traits(node.id);
    if (traits.solid_cube || node.is_ignore()) {
      boxes.push_back(whole_cell.moved(pos.centre()));
      cubes |= cell_bit;
      // What is not loaded collides as a cube, but is not one.
      if (node.is_ignore()) only_cubes = false;
    } else if (traits.walkable) {
      add_shape(pos, node, boxes);
      only_cubes = false;
    }
  }
  // Few blocks hold such a type, and the search passes over the others unread.
  constexpr NodePos reach{1, 1, 1};
  // Cells inside the region are skipped here because the walk has added them already. A shape that
  // reaches in from outside has no bit in the mask, so it too rules out keeping the result.
  for (NodePos pos : map_.find_in({cells.min - reach, cells.max + reach}, *overhanging_)) {
    if (!cells.contains(pos)) {
      add_shape(pos, map_.get(pos), boxes);
      only_cubes = false;
    }
  }
  // A walk that can't be kept empties the record, so an older result does not linger.
  if (seen)
    *seen = only_cubes ? CellsSeen{cells, map_.land_revision(), types_.revision(), cubes} : CellsSeen{};
}

bool NodeBoxes::is_solid_cube(NodePos pos, const CellsSeen* seen) const {
  if (seen && seen->cells.contains(pos) && still_holds(*seen))
    return seen->cubes >> walk_index(seen->cells, pos) & 1;
  return types_.traits(map_.get(pos).id).solid_cube;
}

void NodeBoxes::add_cubes(const CellsSeen& seen, std::vector<Aabb>& boxes) {
  std::uint64_t cubes = seen.cubes;
  for (NodePos pos : seen.cells) {
    if (cubes & 1) boxes.push_back(whole_cell.moved(pos.centre()));
    cubes >>= 1;
  }
}

// Sorts out which walkable types stick out of their cell and what each type connects to. The sets
// belong to `types_` and only pointers to them are held, so they are fetched anew at each
// revision.
void NodeBoxes::study_types() {
  std::vector<std::string> overhanging;
  connects_to_.clear();
  for (const ItemDef* def : types_.all()) {
    if (def->kind != ItemKind::node) continue;
    if (def->walkable && overhangs(collision_shape(*def))) overhanging.push_back(def->name);
    if (!def->connects_to.empty()) connects_to_[def->id] = &types_.node_set(def->connects_to);
  }
  overhanging_ = &types_.node_set(overhanging);
  studied_revision_ = types_.revision();
}

void NodeBoxes::add_shape(NodePos pos, Node node, std::vector<Aabb>& boxes) const {
  const NodeDef& def = types_.def(node);
  const NodeShape& shape = collision_shape(def);
  if (const auto* fixed = std::get_if<FixedBoxes>(&shape)) {
    for (const Aabb& box : fixed->boxes)
      boxes.push_back(turned(box, facing_of(def, node)).moved(pos.centre()));
  } else if (const auto* hung = std::get_if<WallMountedBoxes>(&shape)) {
    boxes.push_back(mounted(*hung, def, node).moved(pos.centre()));
  } else if (const auto* joined = std::get_if<ConnectedBoxes>(&shape)) {
    add_connected(pos, node, *joined, boxes);
  } else {
    boxes.push_back(whole_cell.moved(pos.centre()));
  }
}

// The pieces are not turned by the node's own facing: each belongs to a fixed direction of the
// world.
void NodeBoxes::add_connected(NodePos pos, Node node, const ConnectedBoxes& shape,
                              std::vector<Aabb>& boxes) const {
  const auto add = [&](const std::vector<Aabb>& pieces) {
    for (const Aabb& box : pieces) boxes.push_back(box.moved(pos.centre()));
  };
  add(shape.fixed);
  if (connects(pos, node, {0, 0, -1})) add(shape.front);
  if (connects(pos, node, {-1, 0, 0})) add(shape.left);
  if (connects(pos, node, {0, 0, 1})) add(shape.back);
  if (connects(pos, node, {1, 0, 0})) add(shape.right);
}

// Both must agree: this type has to list the neighbour, and the neighbour has to be open on the
// side that faces back, hence the negated direction.
bool NodeBoxes::connects(NodePos pos, Node node, NodePos direction) const {
  const auto wanted = connects_to_.find(node.id);
  const Node neighbour = map_.get(pos + direction);
  return wanted != connects_to_.end() && wanted->second->contains(neighbour) &&
         accepts_connection(types_.def(neighbour), neighbour, -direction);
}

}  // namespace loam
