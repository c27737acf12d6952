/*
 * Registers a dry sponge, a wet one and the invisible node that takes the place of liquid around
 * them. Placing a dry sponge runs `absorb`, which fills nearby air and liquid with that node and
 * turns the sponge wet if it met enough liquid. Digging the dry sponge or destroying the wet one
 * runs `release`, which clears the fill. Cooking turns a wet sponge dry again, and map generation
 * sets wet ones on sand beside water sources.
 */
#include "games/default/files/sponge/sponge.h"

namespace loam {
namespace {

// Shared by `absorb` and `release`: if the second searched a smaller cube than the first fills,
// invisible nodes would stay behind in the world.
constexpr int reach = 3;
/// More liquid nodes than this make it wet.
constexpr int dry_capacity = 3;

constexpr auto dry_sponge = "sponge:sponge", wet_sponge = "sponge:wet_sponge",
               liquid_stop = "sponge:liquid_stop";

}  // namespace

Sponge::Sponge(Builtin& builtin, const Default&) : Services(builtin) {
  register_nodes();
  recipes.add_cooking({.output = dry_sponge, .input = wet_sponge, .time = 4});
  builtin.register_decoration({
      .name = "sponge:sponges",
      .ground = {"default:sand"},
      .fill_ratio = 0.0003,
      .heights = {.max = -12},
      .node = wet_sponge,
      .neighbours = {"default:water_source"},
      .min_neighbours = 3,
      .force = true,
  });
  builtin.register_alias("default:sponge", dry_sponge);
  builtin.register_alias("default:sponge_wet", wet_sponge);
}

void Sponge::register_nodes() {
  // It cannot be pointed at, so nobody digs it by hand, but `buildable_to` lets a block be set in
  // its place.
  builtin.register_node(liquid_stop, {
                                         .groups = {{"not_in_creative_inventory", 1}},
                                         .drawtype = DrawType::airlike,
                                         .carries_light = true,
                                         .sunlight_propagates = true,
                                         .walkable = false,
                                         .pointable = false,
                                         .buildable_to = true,
                                         .drop = "",
                                     });
  const Groups groups = {{"snappy", 2}, {"choppy", 2}, {"oddly_breakable_by_hand", 3}, {"flammable", 3}};
  builtin.register_node(dry_sponge, {
                                        .description = "Sponge",
                                        .groups = groups,
                                        .tiles = {"sponge_sponge.png"},
                                        .after_place_node =
                                            [this](const Placement& placed) {
                                              absorb(placed.pos, placed.placer.name());
                                              return false;
                                            },
                                        // Not `on_destruct`: turning wet must leave the cube as it is.
                                        .after_dig_node = [this](const Dig& dug) { release(dug.pos); },
                                    });
  builtin.register_node(wet_sponge, {
                                        .description = "Wet Sponge",
                                        .groups = groups.with({{"not_in_creative_inventory", 1}}),
                                        .tiles = {"sponge_sponge_wet.png"},
                                        .on_destruct = [this](NodePos pos) { release(pos); },
                                    });
}

// Protection is asked twice: at the sponge, where a refusal leaves everything as it was, and at
// each node to be filled, so the fill may have gaps along a border.
void Sponge::absorb(NodePos sponge, const std::string& placer) {
  if (engine.protection.is_protected(sponge, placer)) return;
  const Node stop = types.node(liquid_stop);
  int soaked = 0;
  for (const NodePos pos : Box::around(sponge, reach)) {
    const Node node = map.get(pos);
    const DrawType drawtype = types.def(node).drawtype;
    const bool liquid = drawtype == DrawType::liquid || drawtype == DrawType::flowingliquid;
    // Air is filled too, or liquid could flow back in. The sponge itself is neither air nor
    // liquid, so the loop passes over it.
    if ((!liquid && !node.is_air()) || engine.protection.is_protected(pos, placer)) continue;
    map.set(pos, stop);
    if (liquid) ++soaked;
  }
  // Three soaked nodes leave the sponge dry, a fourth makes it wet. Filled air does not count.
  if (soaked > dry_capacity) map.set(sponge, wet_sponge);
}

void Sponge::release(NodePos sponge) {
  for (const NodePos pos : map.find_in(Box::around(sponge, reach), liquid_stop)) map.remove(pos);
}

}  // namespace loam
