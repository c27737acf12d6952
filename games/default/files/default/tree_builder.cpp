/*
 * Builds trees in memory: a TreeSite reads a box of the map around the foot, the builders change
 * cells in that copy, and write() puts the whole box back, so nothing shows in the world before
 * that last call. Broadleaf trees raise the trunk first and hang leaves in the cells still free,
 * while the pine lays its needles first and drives the trunk through them. The shapes come from
 * the engine's shared random source, so the order of the draws is part of the result.
 */
#include "games/default/files/default/tree_builder.h"

#include <algorithm>

namespace loam {
namespace {

constexpr int leaves_per_apple = 8;
constexpr int pine_lower_tufts = 20;

/// The cells that a tree may fill, addressed from its foot.
class TreeSite {
 public:
  // The box is relative to the foot and must hold each cell that a builder may touch, including
  // snow on top of the crown.
  TreeSite(Map& map, NodePos foot, const Box& box)
      : map_(map), foot_(foot), area_(map.read_area(box.moved(foot))) {}

  // The engine gives "ignore" for cells that are not loaded, and they are filled just as air is.
  bool is_free(NodePos cell) const { return holds(cell, ContentId::air) || holds(cell, ContentId::ignore); }
  bool holds(NodePos cell, ContentId id) const { return area_[foot_ + cell].id == id; }
  void set(NodePos cell, ContentId id) { area_[foot_ + cell] = Node{id}; }
  /// Gives whether the cell was free.
  bool fill(NodePos cell, ContentId id) {
    const bool free = is_free(cell);
    if (free) set(cell, id);
    return free;
  }

  /// The foot takes the sapling's place; above it the trunk grows through free cells and `yielding` ones.
  void raise_trunk(ContentId trunk, int top, std::initializer_list<ContentId> yielding) {
    set({}, trunk);
    // The top is included. A solid cell is skipped and does not end the trunk, which goes on above
    // it.
    for (NodePos cell{0, 1, 0}; cell.y <= top; ++cell.y) {
      const auto is_there = [&](ContentId id) { return holds(cell, id); };
      if (is_free(cell) || std::any_of(yielding.begin(), yielding.end(), is_there)) set(cell, trunk);
    }
  }

  void write() { map_.write_area(area_); }

 private:
  Map& map_;
  const NodePos foot_;
  VoxelArea area_;
};

/// Walks the box with z outermost and x innermost.
void for_each_cell(const Box& box, const auto& visit) {
  for (int z = box.min.z; z <= box.max.z; ++z) {
    for (int y = box.min.y; y <= box.max.y; ++y) {
      for (int x = box.min.x; x <= box.max.x; ++x) visit(NodePos{x, y, z});
    }
  }
}

Box layer(int y, int half_width) { return Box::around({0, y, 0}, {half_width, 0, half_width}); }

struct BroadleafTree {
  ContentId trunk, leaves;
  std::optional<ContentId> fruit;
  int height, crown_size, clusters;
};

// With height 5 and crown size 2 the trunk fills y 0 to 4, the solid core of leaves y 3 to 6, and
// the clusters of 2x2x2 cells spread around it.
void add_trunk_and_leaves(TreeSite& site, Random& random, const BroadleafTree& tree) {
  const auto add_leaf = [&](NodePos cell) {
    if (site.is_free(cell))
      site.set(cell, tree.fruit && random.one_in(leaves_per_apple) ? *tree.fruit : tree.leaves);
  };
  const int size = tree.crown_size;

  site.raise_trunk(tree.trunk, tree.height - 1, {tree.leaves});
  for_each_cell({{-1, tree.height - size, -1}, {1, tree.height + 1, 1}}, add_leaf);
  for (int cluster = 0; cluster < tree.clusters; ++cluster) {
    // A cluster reaches one cell past its corner, so the range ends at size - 1: for size 2 the
    // corners run from -2 to 1 and the leaves from -2 to 2, inside the box.
    const NodePos corner{random.range(-size, size - 1), tree.height + random.range(-size, 0),
                         random.range(-size, size - 1)};
    for_each_cell({corner, corner + NodePos{1, 1, 1}}, add_leaf);
  }
}

struct PineCrown {
  void add_needles(NodePos cell) const {
    // Snow laid on a lower layer gives way to the needles of the next one, so it stays just where
    // nothing grows over it.
    if (site.is_free(cell) || site.holds(cell, snow)) site.set(cell, needles);
    if (snowy) site.fill(cell.above(), snow);
  }

  /// Layers that narrow to the half-width 1, and are the denser the narrower.
  void add_cone(int bottom, int half_width) const {
    for (int y = bottom; half_width >= 1; ++y, --half_width) {
      for_each_cell(layer(y, half_width), [&](NodePos cell) {
        // The chance is 0.8 at half-width 3, 0.85 at 2 and 0.9 at 1.
        if (random.real() < 0.95 - 0.05 * half_width) add_needles(cell);
      });
    }
  }

  /// Gives the highest layer that got a tuft.
  int add_lower_tufts(int top) const {
    int highest = 0;
    for (int tuft = 0; tuft < pine_lower_tufts; ++tuft) {
      const NodePos corner{random.range(-3, 2), top + random.range(-6, -5), random.range(-3, 2)};
      for_each_cell({corner, corner + NodePos{1, 0, 1}}, [&](NodePos cell) { add_needles(cell); });
      highest = std::max(highest, corner.y);
    }
    return highest;
  }

  TreeSite& site;
  Random& random;
  ContentId needles, snow;
  bool snowy;
};

}  // namespace

void grow_tree(Engine& engine, NodePos pos, bool with_apples) {
  const BroadleafTree tree{
      .trunk = engine.types.id("default:tree"),
      .leaves = engine.types.id("default:leaves"),
      .fruit = with_apples ? std::optional(engine.types.id("default:apple")) : std::nullopt,
      .height = engine.random.range(4, 5),
      .crown_size = 2,
      .clusters = 8,
  };
  TreeSite site(engine.map, pos, {{-2, 0, -2}, {2, tree.height + 1, 2}});
  add_trunk_and_leaves(site, engine.random, tree);
  site.write();
}

void grow_jungle_tree(Engine& engine, NodePos pos) {
  const BroadleafTree tree{
      .trunk = engine.types.id("default:jungletree"),
      .leaves = engine.types.id("default:jungleleaves"),
      .height = engine.random.range(8, 12),
      .crown_size = 3,
      .clusters = 30,
  };
  TreeSite site(engine.map, pos, {{-3, -1, -3}, {3, tree.height + 1, 3}});
  add_trunk_and_leaves(site, engine.random, tree);
  // Two in three of the nine cells under the foot get a root; where the ground is solid, the root
  // lies at foot level instead, if that cell is free.
  for_each_cell(layer(-1, 1), [&](NodePos root) {
    if (!engine.random.one_in(3) && !site.fill(root, tree.trunk)) site.fill(root.above(), tree.trunk);
  });
  site.write();
}

void grow_pine_tree(Engine& engine, NodePos pos, bool snowy) {
  const int top = engine.random.range(9, 13);
  TreeSite site(engine.map, pos, {{-3, 0, -3}, {3, top + 3, 3}});
  const PineCrown crown{site, engine.random, engine.types.id("default:pine_needles"),
                        engine.types.id("default:snow"), snowy};

  // For a top of 9 this cone fills layers 8 to 10, the single needles reach 11, and snow may lie
  // on 12, the upper edge of the box.
  crown.add_cone(top - 1, 3);
  crown.add_needles({0, top + 1, 0});
  crown.add_needles({0, top + 2, 0});
  // The tufts are laid before this cone, since its bottom is the layer above the highest of them.
  crown.add_cone(crown.add_lower_tufts(top) + 1, 2);
  site.raise_trunk(engine.types.id("default:pine_tree"), top, {crown.needles, crown.snow});
  site.write();
}

}  // namespace loam
