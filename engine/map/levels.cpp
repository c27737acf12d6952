// How full a node is: a layer of snow, a liquid.
#include "engine/map/liquids.h"
#include "engine/map/map.h"

namespace loam {
namespace {

constexpr int source_level = highest_flow_level + 1;
/// Also the bits of `param2` that hold the level.
constexpr int highest_layer_level = 63;

}  // namespace

int Map::level(NodePos pos) const {
  const Node node = get(pos);
  const NodeDef& def = types_.def(node);
  if (def.liquid.type == LiquidType::source) return source_level;
  const int stored = node.param2 & max_level(pos);
  return stored > 0 || def.is_liquid() ? stored : def.leveled;
}

int Map::max_level(NodePos pos) const {
  const NodeDef& def = def_at(pos);
  if (def.is_liquid()) return def.liquid.type == LiquidType::source ? source_level : highest_flow_level;
  return def.leveled > 0 || def.paramtype2 == ParamType2::leveled ? highest_layer_level : 0;
}

int Map::add_level(NodePos pos, int amount) {
  const int highest = max_level(pos);
  if (highest == 0 || highest == source_level) return amount;
  Node node = get(pos);
  const int wanted = level(pos) + amount;
  const int reached = std::clamp(wanted, types_.def(node).is_liquid() ? 0 : 1, highest);
  node.param2 = (node.param2 & ~highest) | reached;
  swap(pos, node);
  return wanted - reached;
}

}  // namespace loam
