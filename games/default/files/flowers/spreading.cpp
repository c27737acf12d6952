/*
 * Spreads plants by two periodic actions, one for all flora and one for the two mushrooms. Each
 * action goes through a replaceable function to its spread method, which checks the light at the
 * plant, gathers ground nodes with air above them through find_under_air and sets a new plant over
 * a random one. A plant can also be lost on the way: a flower on drying ground turns into a shrub,
 * and a mushroom in full sunlight is removed.
 */
#include "games/default/files/default/cut_from.h"
#include "games/default/files/flowers/flowers.h"

namespace loam {
namespace {

constexpr int flower_reach = 4, flower_tries = 3;
constexpr int min_flower_light = 13;
/// Within reach, the spreading plant included.
constexpr int max_flora = 7;

constexpr int max_mushroom_light = 3;
constexpr Box mushroom_reach{{-1, -2, -1}, {1, 1, 1}};
constexpr double midday = 0.5;

/// A plant dries out on sand and on a piece cut from sand, but not on the plain sand block, where it only
/// stops spreading.
bool dries_plants(const ItemTypes& types, const NodeDef& ground, ContentId sand) {
  // A cut piece takes its sand group from the block it was cut from but is compared by its own id,
  // so a piece of the plain sand block dries plants although the block itself does not.
  const CutFrom* cut = ground.extension<CutFrom>();
  const NodeDef& matter = cut ? types.def(cut->block) : ground;
  return matter.group("sand") == 1 && ground.id != sand;
}

}  // namespace

void Flowers::register_spreading() {
  flower_spread = [this](NodePos pos, Node node) { spread_flower(pos, node); };
  mushroom_spread = [this](NodePos pos, Node node) { spread_mushroom(pos, node); };
  builtin.register_abm({
      .label = "Flower spread",
      .nodenames = {"group:flora"},
      .interval = 20,
      .chance = 200,
      .action = [this](NodePos pos, Node node) { flower_spread(pos, node); },
  });
  builtin.register_abm({
      .label = "Mushroom spread",
      .nodenames = {"flowers:mushroom_brown", "flowers:mushroom_red"},
      .interval = 20,
      .chance = 100,
      .action = [this](NodePos pos, Node node) { mushroom_spread(pos, node); },
  });
}

void Flowers::spread_flower(NodePos pos, Node flower) {
  const NodeDef& ground = map.def_at(pos.below());
  if (dries_plants(types, ground, sand_)) {
    map.set(pos, "default:dry_shrub");
    return;
  }
  // Unknown light counts as 0, so nothing spreads where the light can't be read.
  const auto is_bright = [this](NodePos at) { return map.light(at).value_or(0) >= min_flower_light; };
  if (!soil_.contains(ground.id) || !is_bright(pos)) return;

  const Box around = Box::around(pos, flower_reach);
  // The plant counts itself: with 7 found it still spreads, with 8 it stops. The count is taken
  // once, so a single run may add up to three more.
  if (std::ssize(map.find_in(around, flora_)) > max_flora) return;

  const std::vector<NodePos> beds = find_under_air(around, soil_);
  // With no beds the loop doesn't run, which keeps pick from an empty list. A bed may be picked
  // twice, which only sets the same flower again.
  for (int tries = std::min<int>(flower_tries, beds.size()); tries > 0; --tries) {
    const NodePos bed = random.pick(beds);
    if (is_bright(bed.above()) && map.get(bed).id == ground.id) map.set(bed.above(), Node{flower.id});
  }
}

void Flowers::spread_mushroom(NodePos pos, Node mushroom) {
  const auto is_dark = [this](NodePos at) {
    // The light is taken as at midday, so a place under the open sky doesn't pass as dark at
    // night. Unknown light counts as full sun here, the opposite of the flower's rule.
    return map.light(at, midday).value_or(light_sun) <= max_mushroom_light;
  };
  if (!is_dark(pos)) {
    // This is the light of the present moment, so a mushroom in the open goes by day and stays by
    // night. Unknown light never equals light_sun and removes nothing.
    if (map.light(pos) == light_sun) map.remove(pos);
    return;
  }
  const std::vector<NodePos> beds = find_under_air(mushroom_reach.moved(pos), mushroom_ground_);
  if (beds.empty()) return;
  const NodePos spot = random.pick(beds).above();
  if (is_dark(spot)) map.set(spot, Node{mushroom.id});
}

std::vector<NodePos> Flowers::find_under_air(const Box& box, const NodeSet& ground) const {
  std::vector<NodePos> found = map.find_in(box, ground);
  std::erase_if(found, [this](NodePos pos) { return !map.get(pos.above()).is_air(); });
  return found;
}

}  // namespace loam
