/*
 * Plants saplings and turns them into trees. sapling_on_place checks protection before it sets the
 * node and pays with the item, start_growing sets a node timer of random length, and grow_sapling
 * either sets that timer again or picks a grower by the node's name. The growers for apple, jungle
 * and pine choose between trees built by code and templates at the moment of growth, while acacia
 * and birch use templates alone. The templates are loaded once, in the constructor, and reach the
 * map through place_tree.
 */
#include "games/default/files/default/saplings.h"

#include "games/default/files/default/tree_builder.h"
#include "games/default/files/default/upkeep.h"
#include "games/default/schematics.h"

namespace loam {
namespace {

// Between 5 and 25 minutes, drawn afresh at each start so that saplings planted together do not
// all grow at once.
constexpr Range<int> growing_seconds{300, 1500};
constexpr double retry_seconds = 300;
constexpr int protection_sample_spacing = 4;
constexpr int trees_per_fruiting_tree = 4;

Structure tree_template(std::string_view kind) {
  return load_schematic("default", cat(kind, "_tree_from_sapling.mts"));
}

}  // namespace

Saplings::Saplings(Builtin& builtin, const Creative& creative)
    : Services(builtin),
      creative_(creative),
      apple_(tree_template("apple")),
      jungle_(tree_template("jungle")),
      pine_(tree_template("pine")),
      small_pine_(tree_template("small_pine")),
      snowy_pine_(tree_template("snowy_pine")),
      snowy_small_pine_(tree_template("snowy_small_pine")),
      acacia_(tree_template("acacia")),
      birch_(tree_template("birch")) {
  // The action holds this object's address, so the object must stay in place for as long as the
  // registration can run.
  builtin.register_lbm({
      .name = "default:convert_saplings_to_node_timer",
      .nodenames = {"default:sapling", "default:junglesapling", "default:pine_sapling",
                    "default:acacia_sapling"},
      .action = [this](NodePos pos, Node) { start_growing(pos); },
  });
}

// A refused or impossible placement hands the stack back unchanged.
NewWielded Saplings::sapling_on_place(Use use, std::string_view sapling, const Box& volume) {
  if (auto stack = builtin.forward_rightclick(use)) return stack;
  const std::optional<NodePos> pos = builtin.placement_target(use.pointed);
  if (!pos || !may_plant(use, *pos, volume)) return use.stack;

  log.action(use.user.name(), " places node ", sapling, " at ", *pos);
  // The old node is read here, before map.set overwrites it, because the hooks below receive both
  // the new node and the one it replaced.
  const Placement placement{*pos, types.node(sapling), map.get(*pos), use.user, use.stack, use.pointed};
  map.set(*pos, placement.node);

  bool keep_item = creative_.is_enabled_for(use.user.name());
  if (const auto& after_place = types.def(placement.node).after_place_node)
    keep_item |= after_place(placement);
  // The |= does not short-circuit, so both hooks run even when creative mode has already decided
  // to keep the item. The stack is reduced only after they have run.
  keep_item |= builtin.run_place_hooks(placement);
  if (!keep_item) use.stack.take();
  return use.stack;
}

// The volume is relative to the sapling and is moved to its position before the check. Both
// refusals are recorded at the sapling's own cell, but only the second sends a chat message, since
// there the cell itself is free and the player could not tell what is wrong.
bool Saplings::may_plant(const Use& use, NodePos pos, const Box& volume) {
  const std::string name = use.user.name();
  if (engine.protection.is_protected(pos, name)) {
    engine.protection.record_violation(pos, name);
    return false;
  }
  if (engine.protection.is_area_protected(volume.moved(pos), name, protection_sample_spacing)) {
    engine.protection.record_violation(pos, name);
    engine.chat_send_player(name, cat(use.stack.def().description, " will intersect protection on growth"));
    return false;
  }
  return true;
}

void Saplings::start_growing(NodePos pos) {
  map.start_timer(pos, random.range(growing_seconds.min, growing_seconds.max));
}

// Light that cannot be read counts as 0.
bool Saplings::can_grow(NodePos pos) const {
  return map.def_at(pos.below()).groups.has("soil") && map.light(pos).value_or(0) >= growing_light;
}

// Conditions are tested before the name, so a sapling in the dark tries again every 300 seconds
// until it has soil and light. A node whose name is not in the table is left alone once the
// conditions hold, with no new timer.
void Saplings::grow_sapling(NodePos pos) {
  struct Growth {
    std::string_view sapling, subject;
    void (Saplings::*grow)(NodePos);
  };
  static constexpr Growth growths[] = {
      {"default:sapling", "A sapling", &Saplings::grow_apple},
      {"default:junglesapling", "A jungle sapling", &Saplings::grow_jungle},
      {"default:pine_sapling", "A pine sapling", &Saplings::grow_pine},
      {"default:acacia_sapling", "An acacia sapling", &Saplings::grow_new_acacia_tree},
      // "An" stays: operators search their logs for these lines.
      {"default:birch_sapling", "An birch sapling", &Saplings::grow_new_birch_tree},
  };

  if (!can_grow(pos)) return map.start_timer(pos, retry_seconds);
  for (const Growth& growth : growths) {
    if (map.name_at(pos) != growth.sapling) continue;
    log.action(growth.subject, " grows into a tree at ", pos);
    // Returning here ends the search, as the grower may have replaced the node whose name the loop
    // compares.
    return (this->*growth.grow)(pos);
  }
}

void Saplings::grow_apple(NodePos pos) {
  if (!builds_by_code()) return grow_new_apple_tree(pos);
  grow_tree(engine, pos, random.one_in(trees_per_fruiting_tree));
}

void Saplings::grow_jungle(NodePos pos) {
  if (!builds_by_code()) return grow_new_jungle_tree(pos);
  grow_jungle_tree(engine, pos);
}

void Saplings::grow_pine(NodePos pos) {
  // One snowy node next to the sapling is enough, and the ground under it counts: a pine on
  // default:dirt_with_snow grows snowy. The answer serves both ways of building.
  const bool snowy = map.find_near(pos, 1, snowy_).has_value();
  if (!builds_by_code()) return snowy ? grow_new_snowy_pine_tree(pos) : grow_new_pine_tree(pos);
  grow_pine_tree(engine, pos, snowy);
}

void Saplings::grow_new_apple_tree(NodePos pos) { place_tree(apple_, pos, 3, Rotation::random); }

void Saplings::grow_new_jungle_tree(NodePos pos) { place_tree(jungle_, pos, 2, Rotation::random); }

void Saplings::grow_new_pine_tree(NodePos pos) {
  // About half of the trees take the small template.
  place_tree(random.real() > 0.5 ? pine_ : small_pine_, pos, 2, Rotation::none);
}

void Saplings::grow_new_snowy_pine_tree(NodePos pos) {
  place_tree(random.real() > 0.5 ? snowy_pine_ : snowy_small_pine_, pos, 2, Rotation::random);
}

void Saplings::grow_new_acacia_tree(NodePos pos) { place_tree(acacia_, pos, 4, Rotation::random); }

void Saplings::grow_new_birch_tree(NodePos pos) { place_tree(birch_, pos, 2, Rotation::none); }

// The reach is the distance along x and z from the template's corner to the sapling. With a
// sapling at (10, 5, 10) and a reach of 3 the corner is (7, 4, 7), so a template 7 nodes wide
// covers 7 to 13 and has its trunk column at 10 under any rotation. A template of another width
// needs another reach.
void Saplings::place_tree(const Structure& tree, NodePos sapling, int reach, Rotation rotation) {
  // A template's lowest layer lies in the soil.
  place_structure(map, random, tree, {.corner = sapling - NodePos{reach, 1, reach}, .rotation = rotation});
}

}  // namespace loam
