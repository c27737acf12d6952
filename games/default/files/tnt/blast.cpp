// What an explosion does to the nodes and the objects around it.
#include "games/default/files/tnt/tnt.h"

namespace loam {
namespace {

/// The name under which a blast asks whether land is protected.
constexpr std::string_view blaster = "tnt";
constexpr int player_damage = 1;
constexpr double launch_speed_per_node = 5;
/// One destroyed node in so many leaves drops, and of those this share survives.
constexpr int nodes_per_drop = 10;
constexpr double surviving_share = 0.6;

// The "protector:" nodes are those of a protection module that a server may add.
constexpr std::array<std::string_view, 5> smothering = {"default:water_source", "default:water_flowing",
                                                        "default:bedrock", "protector:display", "ignore"};
constexpr std::array<std::string_view, 5> untouched = {"air", "ignore", "default:obsidian", "default:bedrock",
                                                       "protector:protect"};

bool is_among(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

/// A little more than the sphere, which would have a spike on each axis.
bool is_in_blast(NodePos offset) {
  return offset.centre().length_squared() <= tnt_range * tnt_range + tnt_range;
}

}  // namespace

void Tnt::explode(NodePos centre) {
  do_tnt_physics(centre, tnt_range);
  effects.play_sound("tnt_explode", {.pos = centre.centre(), .max_hear_distance = 16});
  if (is_smothered(centre)) return;
  for (const NodePos pos : Box::around(centre, tnt_range)) {
    if (is_in_blast(pos - centre)) destroy(pos, centre);
  }
}

bool Tnt::is_smothered(NodePos centre) const {
  return is_among(smothering, map.name_at(centre)) || engine.protection.is_protected(centre, blaster);
}

void Tnt::destroy(NodePos pos, NodePos centre) {
  const Node node = map.get(pos);
  const std::string& name = types.name(node);
  if (is_among(untouched, name) || engine.protection.is_protected(pos, blaster)) return;

  activate_if_tnt(name, pos, centre, tnt_range);
  // No `on_blast` is asked: what a container holds goes with it.
  map.remove(pos);
  builtin.check_for_falling(pos);
  if (name != tnt_name && random.one_in(nodes_per_drop)) scatter_drops(pos, node);
}

void Tnt::scatter_drops(NodePos pos, Node node) {
  for (const ItemStack& drop : builtin.get_node_drops(Node{node.id})) {
    if (random.real() < surviving_share) builtin.spawn_item(pos.centre(), drop);
  }
}

void Tnt::activate_if_tnt(std::string_view node_name, NodePos pos, NodePos centre, int range) {
  if (node_name != tnt_name) return;
  const Vec3 lift{range / 4.0, range / 3.0, range / 4.0};
  spawn_tnt(pos).set_velocity((pos - centre).centre() * launch_speed_per_node + lift);
}

void Tnt::do_tnt_physics(NodePos centre, int range) {
  const Vec3 lift{range / 4.0, range / 2.0, range / 4.0};
  for (const ObjectRef object : objects.within(centre.centre(), range)) {
    if (object.is_player()) {
      object.set_hp(object.hp() - player_damage);
    } else {
      const Vec3 away = object.pos() - centre.centre();
      object.set_velocity(object.velocity() + away + lift * (object.entity_name() == tnt_name ? 2 : 1));
    }
  }
}

}  // namespace loam
