/*
 * Registers the TNT block and the lit entity, and leads punches, circuit signals, ignition and
 * nearby flames or lava to `light`, which swaps the block for the entity. The entity holds a
 * reference to this object and calls `explode` on it when the fuse runs out, so this object must
 * outlive it.
 */
#include "games/default/files/tnt/tnt.h"

#include "games/default/files/bluestone/lumicors/circuit_role.h"
#include "games/default/files/fire/fire.h"
#include "games/default/files/tnt/lit_tnt.h"

namespace loam {
namespace {

/// Top, bottom and the four sides.
constexpr std::array faces = {"default_tnt_top.png",  "default_tnt_bottom.png", "default_tnt_side.png",
                              "default_tnt_side.png", "default_tnt_side.png",   "default_tnt_side.png"};

}  // namespace

Tnt::Tnt(Builtin& builtin) : Services(builtin) {
  register_block();
  const ObjectProperties lit{
      .physical = true, .visual = Visual::cube, .textures = {faces.begin(), faces.end()}};
  builtin.register_entity<LitTnt>(tnt_name, lit, builtin, *this);

  builtin.register_on_punchnode([this](const NodePunch& punch) {
    if (types.name(punch.node) == tnt_name) light(punch.pos);
  });
  // With a chance of 1, a block next to flame or lava is lit at the next run, without a draw.
  builtin.register_abm({
      .label = "TNT ignition",
      .nodenames = {std::string(tnt_name)},
      .neighbors = {"fire:basic_flame", "default:lava_source", "default:lava_flowing"},
      .interval = 4,
      .chance = 1,
      .action = [this](NodePos pos, Node) { light(pos); },
  });
}

void Tnt::register_block() {
  builtin.register_node(
      tnt_name,
      {
          .description = "TNT",
          .groups = {{"lumi", 1}},
          .tiles = {faces.begin(), faces.end()},
          .drop = "",
          .extensions =
              {
                  CircuitRole{.effector =
                                  Effector{.action_on = [this](const Signal& signal) { light(signal.pos); }}},
                  FireReactions{.on_ignite = [this](NodePos pos, Player) { light(pos); }},
              },
      });
  constexpr auto powder = "default:gunpowder", sand = "default:sand";
  recipes.add_shaped(
      {std::string(tnt_name), {{powder, sand, powder}, {sand, powder, sand}, {powder, sand, powder}}});
}

// The block goes first, because the entity is physical and starts in the same place. The check
// comes last, so that nodes resting on the block can fall into the gap.
void Tnt::light(NodePos pos) {
  map.remove(pos);
  spawn_tnt(pos);
  builtin.check_for_falling(pos);
}

ObjectRef Tnt::spawn_tnt(NodePos pos, std::string_view entity_name) {
  return objects.add_entity(pos.centre(), entity_name);
}

}  // namespace loam
