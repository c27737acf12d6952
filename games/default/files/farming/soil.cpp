// Farmland gets wet near water, dries without it, and turns back into dirt when it is left alone.
#include "games/default/files/default/sounds.h"
#include "games/default/files/farming/farming.h"

namespace loam {
namespace {

// Shared by the search for water and the check for loaded ground. If the two used different
// distances, farmland could dry out while water lay in an unloaded part.
constexpr int water_reach = 3;
constexpr auto plain_dirt = "default:dirt", dry_soil = "farming:soil", wet_soil = "farming:soil_wet";

// Both kinds carry the same rule and the group "field", by which the ABM below finds them. Only
// `moisture` tells them apart.
NodeDef farmland(std::string description, const char* top, const Groups& moisture) {
  return {
      .description = std::move(description),
      .groups =
          moisture.with({{"crumbly", 3}, {"not_in_creative_inventory", 1}, {"grassland", 1}, {"field", 1}}),
      .tiles = {top, "default_dirt.png"},
      .drop = plain_dirt,
      .sounds = node_sound_dirt_defaults(),
      .extensions = {SoilRule{plain_dirt, dry_soil, wet_soil}},
  };
}

/// The reach is less than a block, so the corners of the cube tell it all.
bool is_loaded_within_reach(const Map& map, NodePos pos) {
  // The lowest corner lies 3 below `pos` on each axis. Adding 0 or 6 per axis then reaches all
  // eight corners.
  const NodePos lowest = Box::around(pos, water_reach).min;
  for (const NodePos corner : Box{{0, 0, 0}, {1, 1, 1}}) {
    if (!map.is_loaded(lowest + corner * (2 * water_reach))) return false;
  }
  return true;
}

}  // namespace

void Farming::register_soil() {
  for (const char* ground : {plain_dirt, "default:dirt_with_grass", "default:dirt_with_dry_grass"}) {
    builtin.override_item(ground, [ground](ItemDef& def) {
      // The base named here is the ground itself, but once tilled, the farmland's own rule
      // applies, so tilled grass falls back to plain dirt.
      def.set_extension(SoilRule{ground, dry_soil, wet_soil});
    });
  }
  builtin.register_node(dry_soil, farmland("Soil", "farming_soil.png", {{"soil", dry_farmland}}));
  builtin.register_node(wet_soil,
                        farmland("Wet Soil", "farming_soil_wet.png", {{"soil", wet_farmland}, {"wet", 1}}));
  builtin.register_abm({
      .label = "Farming soil",
      .nodenames = {"group:field"},
      .interval = 15,
      .chance = 4,
      .action = [this](NodePos pos, Node node) { update_farmland(pos, node); },
  });
}

// Changes one step per call: wet ground without water first becomes dry, and only a later call can
// turn it into its base.
void Farming::update_farmland(NodePos pos, Node node) {
  const SoilRule* soil = types.def(node).extension<SoilRule>();
  if (!soil || soil->base.empty() || soil->dry.empty() || soil->wet.empty()) return;
  if (!map.is_loaded(pos.above())) return;

  const NodeDef& above = map.def_at(pos.above());
  const bool is_wet = types.def(node).groups.has("wet");
  // Something solid on top ends the farmland even beside water. Plants are exempt, and an
  // unregistered node does not count as solid.
  if (above.registered && above.walkable && !above.groups.has("plant")) {
    map.set(pos, soil->base);
  } else if (map.find_near(pos, water_reach, water_)) {
    if (!is_wet) map.set(pos, soil->wet);
  } else if (!is_loaded_within_reach(map, pos)) {
    // There may be water where nothing is loaded.
    return;
  } else if (is_wet) {
    map.set(pos, soil->dry);
  } else if (!above.groups.has("plant") && !above.groups.has("seed")) {
    map.set(pos, soil->base);
  }
}

}  // namespace loam
