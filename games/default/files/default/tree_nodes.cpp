// The five kinds of tree, each with a trunk, planks, leaves and a sapling, and the apples.
#include "games/default/files/default/catalogue.h"
#include "games/default/files/default/leaf_decay.h"
#include "games/default/files/default/saplings.h"

namespace loam {
namespace {

constexpr int sapling_rarity = 20;

// The names are bare: base_name, base_tiles and base_picture turn them into node names and
// textures.
struct TreeKind {
  std::string_view title;
  std::string_view trunk, planks, leaves, sapling;
  /// The rating in "choppy" and "flammable": soft wood is quicker to cut and to burn.
  int softness = 2;
  /// What the grown tree may fill, from the sapling's cell.
  int reach = 2, height = 0;
  // The second radius falls back on the first, so it must be declared after it: acacia sets
  // decay_radius to 2 and gets 2 for v6 as well, while apple keeps 3 and sets 2 for v6.
  int decay_radius = 3, v6_decay_radius = decay_radius;
  bool bears_apples = false;
  bool needles = false;
  bool leaves_slow_walkers = false;
  Aabb sapling_box{{-0.3, -0.5, -0.3}, {0.3, 0.35, 0.3}};
};

// Fields left out keep the defaults above, but height has to be given: its default of 0 would put
// the top of the sapling's volume below its bottom. Designated initializers must follow the order
// of the declaration.
constexpr TreeKind tree_kinds[] = {
    {.title = "Apple",
     .trunk = "tree",
     .planks = "wood",
     .leaves = "leaves",
     .sapling = "sapling",
     .reach = 3,
     .height = 6,
     .v6_decay_radius = 2,
     .bears_apples = true,
     .leaves_slow_walkers = true},
    {.title = "Jungle",
     .trunk = "jungletree",
     .planks = "junglewood",
     .leaves = "jungleleaves",
     .sapling = "junglesapling",
     .height = 15,
     .decay_radius = 2,
     .v6_decay_radius = 3,
     .leaves_slow_walkers = true},
    {.title = "Pine",
     .trunk = "pine_tree",
     .planks = "pine_wood",
     .leaves = "pine_needles",
     .sapling = "pine_sapling",
     .softness = 3,
     .height = 14,
     .needles = true},
    {.title = "Acacia",
     .trunk = "acacia_tree",
     .planks = "acacia_wood",
     .leaves = "acacia_leaves",
     .sapling = "acacia_sapling",
     .reach = 4,
     .height = 7,
     .decay_radius = 2,
     .leaves_slow_walkers = true},
    {.title = "Birch",
     .trunk = "birch_tree",
     .planks = "birch_wood",
     .leaves = "birch_leaves",
     .sapling = "birch_sapling",
     .softness = 3,
     .height = 12,
     .sapling_box = {{-3 / 16.0, -0.5, -3 / 16.0}, {3 / 16.0, 0.5, 3 / 16.0}}},
};

// Trunk and planks share the softness groups, and both are kept from being carved away by the map
// generator through is_ground_content. A trunk is turned by rotate_node according to how it is
// placed, whereas place_param2 = 0 gives planks one fixed direction.
void register_wood(Builtin& builtin, const TreeKind& kind) {
  const Groups wood = {{"choppy", kind.softness}, {"flammable", kind.softness}};
  builtin.register_node(base_name(kind.trunk),
                        {
                            .description = cat(kind.title, " Tree"),
                            .groups = wood.with({{"tree", 1}, {"oddly_breakable_by_hand", 1}}),
                            .tiles = base_tiles(kind.trunk, CubeFaces::ends_and_sides),
                            .paramtype2 = ParamType2::facedir,
                            .is_ground_content = false,
                            .sounds = node_sound_wood_defaults(),
                            .on_place = [&builtin](const Use& use) { return builtin.rotate_node(use); },
                        });
  builtin.register_node(base_name(kind.planks),
                        {
                            .description = cat(kind.title, " Wood Planks"),
                            .groups = wood.with({{"wood", 1}, {"oddly_breakable_by_hand", 2}}),
                            .tiles = base_tiles(kind.planks),
                            .paramtype2 = ParamType2::facedir,
                            .place_param2 = 0,
                            .is_ground_content = false,
                            .sounds = node_sound_wood_defaults(),
                        });
}

// Needles are solid, while the leaves of the other kinds can be walked through. The callback after
// placing handles leaves set by hand apart from those that a tree grew.
void register_leaves(Builtin& builtin, const TreeKind& kind) {
  Groups groups = {{"snappy", 3}, {"leafdecay", 3}, {"flammable", 2}, {"leaves", 1}};
  // Apple, jungle and acacia leaves get this; pine needles cannot be entered, and birch leaves do
  // not slow anyone.
  if (kind.leaves_slow_walkers) groups.set("speed", -20);
  builtin.register_node(
      base_name(kind.leaves),
      {
          .description = cat(kind.title, kind.needles ? " Needles" : " Tree Leaves"),
          .groups = groups,
          .drawtype = DrawType::allfaces_optional,
          .tiles = base_tiles(kind.leaves),
          .waving = true,
          .carries_light = true,
          .is_ground_content = false,
          .walkable = kind.needles,
          .drop = drop_now_and_then(base_name(kind.sapling), sapling_rarity, base_name(kind.leaves)),
          .sounds = node_sound_leaves_defaults(),
          .after_place_node =
              [&builtin](const Placement& placed) { return after_place_leaves(builtin.engine.map, placed); },
      });
}

// Ties the node to Saplings, which decides on placement, starts the timer and does the growing.
// The callbacks hold a reference to it, so it must live as long as the node definitions are in
// use.
void register_sapling(Builtin& builtin, Saplings& saplings, const TreeKind& kind) {
  const std::string name = base_name(kind.sapling), picture = base_picture(kind.sapling);
  // The volume is relative to the sapling and starts one above it, as the sapling has its own
  // cell. For apple it runs from (-3, 1, -3) to (3, 6, 3), and 6 is also the highest leaf of a
  // tree of height 5.
  const Box volume{{-kind.reach, 1, -kind.reach}, {kind.reach, kind.height, kind.reach}};
  builtin.register_node(
      name, {
                .description = cat(kind.title, " Tree Sapling"),
                .groups = {{"snappy", 2},
                           {"dig_immediate", 3},
                           {"flammable", kind.softness},
                           {"attached_node", 1},
                           {"sapling", 1}},
                .inventory_image = picture,
                .wield_image = picture,
                .drawtype = DrawType::plantlike,
                .tiles = {picture},
                .selection_box = FixedBoxes{{kind.sapling_box}},
                .carries_light = true,
                .sunlight_propagates = true,
                .walkable = false,
                .sounds = node_sound_leaves_defaults(),
                .on_place = [&saplings, name,
                             volume](const Use& use) { return saplings.sapling_on_place(use, name, volume); },
                .on_construct = [&saplings](NodePos pos) { saplings.start_growing(pos); },
                .on_timer =
                    [&saplings](NodePos pos, double) {
                      saplings.grow_sapling(pos);
                      // False keeps the engine from starting the timer again by itself, so any
                      // further wait has to be started through Saplings.
                      return false;
                    },
            });
}

// Holds what both apples have in common; the callers add the selection box, the sounds and the
// effect of eating before they register it.
NodeDef fruit(std::string description, std::string_view name, const Groups& groups) {
  return {
      .description = std::move(description),
      .groups = groups.with({{"fleshy", 3}, {"dig_immediate", 3}, {"flammable", 2}, {"food", 1}}),
      .inventory_image = base_picture(name),
      .drawtype = DrawType::plantlike,
      .tiles = base_tiles(name),
      .visual_scale = 0.75,
      .carries_light = true,
      .sunlight_propagates = true,
      .walkable = false,
  };
}

void register_apples(Builtin& builtin) {
  // The "leafdecay" groups belong to the plain apple alone, because it hangs in a crown and goes
  // when the leaves go.
  NodeDef apple = fruit("Apple", "apple", {{"leafdecay", 3}, {"leafdecay_drop", 1}, {"food_apple", 1}});
  apple.selection_box = FixedBoxes{{{{-3 / 16.0, -7 / 16.0, -3 / 16.0}, {3 / 16.0, 4 / 16.0, 3 / 16.0}}}};
  apple.is_ground_content = false;
  apple.sounds = node_sound_leaves_defaults();
  apple.on_use = builtin.item_eat(2);
  // Sets the node a second time with the marker in param2, so that an apple placed by hand can be
  // told from one that grew.
  apple.after_place_node = [&builtin](const Placement& placed) {
    builtin.engine.map.set(placed.pos, "default:apple", placed_leaf_marker);
    // False lets the engine take the placed apple from the stack as usual.
    return false;
  };
  builtin.register_node("default:apple", std::move(apple));

  NodeDef golden = fruit("Golden Apple", "apple_gold", {{"foodstuffs", 1}});
  golden.selection_box = FixedBoxes{{{{-0.2, -0.5, -0.2}, {0.2, 0, 0.2}}}};
  golden.sounds = node_sound_defaults();
  // Eating a golden apple is worth 8, four times the plain one.
  golden.on_use = builtin.item_eat(8);
  builtin.register_node("default:apple_gold", std::move(golden));
}

// The radius depends on the map generator: jungle leaves get 3 under v6 and 2 elsewhere, apple
// leaves the reverse, 2 and 3.
LeafDecayRule decay_rule(const TreeKind& kind, GeneratorKind generator) {
  LeafDecayRule rule{
      .trunks = {base_name(kind.trunk)},
      .leaves = {base_name(kind.leaves)},
      .radius = generator == GeneratorKind::v6 ? kind.v6_decay_radius : kind.decay_radius,
  };
  // Apples decay by the same rule as the leaves around them, so they do not stay hanging in the
  // air once the crown is gone.
  if (kind.bears_apples) rule.leaves.emplace_back("default:apple");
  return rule;
}

}  // namespace

// The decay rule comes last for each kind, as it refers to the trunk and leaves registered just
// before it and to the apple registered ahead of the loop.
void register_tree_nodes(Builtin& builtin, Default& default_, Saplings& saplings) {
  register_apples(builtin);
  for (const TreeKind& kind : tree_kinds) {
    register_wood(builtin, kind);
    register_leaves(builtin, kind);
    register_sapling(builtin, saplings, kind);
    default_.register_leafdecay(decay_rule(kind, builtin.engine.mapgen.kind()));
  }
}

}  // namespace loam
