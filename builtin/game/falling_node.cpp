/*
 * Carries a node from the cell it left to the one where it lands. Each step probes the cell below;
 * ground that bears the node leads to land_on(), which tops up a leveled heap, breaks through a
 * replaceable node or sets the node above. Setting it clears the cell, writes node and metadata,
 * removes the entity and then checks the surroundings for more falls. A fall that lasts too long
 * ends as an item.
 */
#include "builtin/game/falling_node.h"

namespace loam {
namespace {

/// A little below its own box.
constexpr double probe_depth = 0.7;
constexpr double longest_fall = 5;

}  // namespace

void FallingNode::register_type(Builtin& builtin) {
  const ObjectProperties properties{
      .physical = true,
      .collide_with_objects = false,
      .visual = Visual::item,
      .visual_size = {0.667, 0.667},
      .is_visible = false,
  };
  builtin.register_entity<FallingNode>(cat(':', type_name), properties, builtin);
}

void FallingNode::set_node(Node node, Metadata meta, int level) {
  node_ = node;
  meta_ = std::move(meta);
  level_ = level;
  object.change_properties([&](ObjectProperties& properties) {
    properties.is_visible = true;
    properties.textures = {types.name(node)};
  });
}

void FallingNode::on_activate(std::string_view saved, double) {
  object.set_armor_groups({{"immortal", 1}});
  if (saved.empty()) return;

  // Older worlds hold the node record alone, or just its name.
  const std::optional<Value> record = deserialize(saved);
  // Text that does not deserialize is taken as a plain node name.
  if (!record) return set_node(types.node(saved));
  const Value& node = (*record)["node"].is_nothing() ? *record : (*record)["node"];
  if (const auto name = node["name"].text()) {
    Node restored = types.node(*name, node["param2"].integer().value_or(0));
    // Clamped before narrowing: 300 becomes 255, where a bare cast would wrap it to 44.
    restored.light = static_cast<std::uint8_t>(std::clamp(node["param1"].integer().value_or(0), 0, 255));
    set_node(restored, Metadata::from_value((*record)["meta"], types), node["level"].integer().value_or(0));
  }
}

std::string FallingNode::snapshot() const {
  if (!node_) return {};
  Value node =
      Value::record({{"name", types.name(*node_)}, {"param1", node_->light}, {"param2", node_->param2}});
  // Level 0 is left out, and on_activate() reads a missing level as 0.
  if (level_ > 0) node.set("level", level_);
  return serialize(Value::record({{"node", node}, {"meta", meta_.to_value()}}));
}

void FallingNode::on_step(double dtime) {
  object.set_acceleration({0, -builtin.gravity(), 0});

  const Vec3 pos = object.pos();
  // At height 10.1 the probe is at 9.4, in cell 9. If that cell bears the node, it is set in cell
  // 10.
  const NodePos probe = round_to_node(pos.raised(-probe_depth));
  if (node_ && map.is_loaded(probe)) {
    // The node is lost here, without an item: there is no known ground to land on.
    if (map.get(probe).is_ignore()) return object.remove();
    if (const NodeDef& ground = map.def_at(probe); ground.walkable || floats_on(ground))
      return land_on(probe);
  }

  // It is caught on something that reaches out of a neighbouring cell, or stands on a box higher than its
  // cell.
  if (object.velocity() == Vec3{}) object.set_pos(round_to_node(pos).centre());

  timer_ += dtime;
  if (timer_ <= longest_fall) return;
  // An entity that never received a node has nothing to drop and is just removed.
  if (node_) builtin.spawn_item(pos, types.stack(types.name(*node_), 1));
  object.remove();
}

bool FallingNode::floats_on(const NodeDef& ground) const {
  return ground.is_liquid() && types.def(*node_).groups.has("float");
}

void FallingNode::land_on(NodePos ground_pos) {
  const NodeDef& ground = map.def_at(ground_pos);
  if (ground.leveled > 0 && ground.id == node_->id) {
    // Zero means the heap took everything. With a remainder, the node is also set in the cell
    // above.
    if (map.add_level(ground_pos, level_ > 0 ? level_ : ground.leveled) == 0) return object.remove();
  } else if (ground.buildable_to && !floats_on(ground)) {
    // The replaceable node makes way and the entity stays, to go on falling in later steps.
    map.remove(ground_pos);
    return;
  }

  const NodePos pos = ground_pos.above();
  clear_cell(pos);
  become_node(pos);
  object.remove();
  // Last, because the check reads the map and must find the landed node there; it may set off
  // again at once.
  builtin.check_for_falling(pos);
}

void FallingNode::clear_cell(NodePos pos) {
  const Node crushed = map.get(pos);
  const NodeDef& def = types.def(crushed);
  // Air and liquid need no digging; setting the node simply overwrites them.
  if (crushed.is_air() || def.is_liquid()) return;

  map.remove(pos);
  if (def.registered && !def.buildable_to) {
    for (const ItemStack& drop : builtin.get_node_drops(crushed)) builtin.spawn_item(pos.centre(), drop);
  }
  // The callbacks run with the cell already empty and get the crushed node by value. They can
  // change the map, which is why become_node() follows only afterwards.
  builtin.registered_on_dignodes.run({pos, crushed});
}

void FallingNode::become_node(NodePos pos) {
  const NodeDef& def = types.def(*node_);
  if (!def.registered) return;

  map.set(pos, *node_);
  // An empty record would wipe out what the node's own construction has just set up.
  if (!meta_.empty()) map.meta(pos).replace(meta_);
  if (def.sounds && def.sounds->place) {
    effects.play_sound(def.sounds->place->name, {.pos = pos.centre(), .gain = def.sounds->place->gain});
  }
}

}  // namespace loam
