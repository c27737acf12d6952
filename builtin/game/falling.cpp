/*
 * Decides which nodes lose their hold and what becomes of them. Placing, digging and punching a
 * node start check_for_falling(), which tests the cells around it and spreads from each node that
 * gave way. A node either turns into a FallingNode entity or is removed and dropped as items,
 * depending on its groups and on whether the game is singleplayer.
 */
#include "builtin/game/builtin.h"
#include "builtin/game/falling_node.h"
#include "engine/items/facing.h"

namespace loam {
namespace {

/// From the bottom up, so that a column sets off with its lowest node.
constexpr std::array<NodePos, 11> neighbourhood = {{{-1, -1, 0},
                                                    {1, -1, 0},
                                                    {0, -1, -1},
                                                    {0, -1, 1},
                                                    {0, -1, 0},
                                                    {-1, 0, 0},
                                                    {1, 0, 0},
                                                    {0, 0, 1},
                                                    {0, 0, -1},
                                                    {0, 0, 0},
                                                    {0, 1, 0}}};

constexpr double drop_scatter = 0.25;

bool gives_way(const Map& map, NodePos pos, const NodeDef& falling) {
  const NodeDef& def = map.def_at(pos);
  // Unloaded or unregistered ground counts as firm, so nothing falls into a place that cannot be
  // judged.
  if (!map.is_loaded(pos) || !def.registered) return false;
  if (def.is_liquid() && falling.groups.has("float")) return false;
  // A node rests on its own kind, except that a leveled one may still sink into a heap below its
  // maximum level.
  if (def.id == falling.id && (def.leveled == 0 || map.level(pos) >= map.max_level(pos))) return false;
  return !def.walkable || def.buildable_to;
}

}  // namespace

void Builtin::set_up_falling() {
  FallingNode::register_type(*this);
  register_on_placenode([this](const Placement& placed) {
    check_for_falling(placed.pos);
    // False tells the placing code that this hook does not ask for the item to be kept.
    return false;
  });
  register_on_dignode([this](const Dig& dug) { check_for_falling(dug.pos); });
  register_on_punchnode([this](const NodePunch& punch) { check_for_falling(punch.pos); });
}

bool Builtin::check_attached_node(NodePos pos, Node node) const {
  // A wallmounted node is held from the side its param2 names, or from above if that yields no
  // direction. Others need a walkable node beneath.
  const NodePos towards_support = holds_wallmounted(engine.types.def(node).paramtype2)
                                      ? wallmounted_to_dir(node.param2).value_or(NodePos{0, 1, 0})
                                      : NodePos{0, -1, 0};
  return engine.map.def_at(pos + towards_support).walkable;
}

bool Builtin::check_single_for_falling(NodePos pos) {
  const Node node = engine.map.get(pos);
  const bool falls = falling_nodes_.contains(node);
  if (falls && engine.is_singleplayer() && gives_way(engine.map, pos.below(), engine.types.def(node))) {
    // The metadata is copied out first, because start_falling() removes the node from the map.
    return start_falling(pos, engine.map.meta(pos).copy(), engine.map.level(pos));
  }

  // A server spares itself the entities: there a node that would fall drops as an item.
  const bool needs_support = (falls && !engine.is_singleplayer()) || attached_nodes_.contains(node);
  if (!needs_support || check_attached_node(pos, node)) return false;
  drop_node(pos, node);
  return true;
}

void Builtin::check_for_falling(NodePos pos) {
  struct Visit {
    NodePos centre;
    std::size_t next = 0;
  };
  // A stack of our own: a tall column would overflow the program's.
  std::vector<Visit> visits{{pos}};
  while (!visits.empty()) {
    Visit& visit = visits.back();
    const NodePos candidate = visit.centre + neighbourhood[visit.next];
    // The entry goes before its last neighbour, the cell above, is tested. Climbing a column thus
    // replaces entries instead of piling them up. Popping ends the life of the reference, so the
    // candidate is worked out beforehand.
    if (++visit.next == neighbourhood.size()) visits.pop_back();
    if (check_single_for_falling(candidate)) visits.push_back({candidate});
  }
}

bool Builtin::spawn_falling_node(NodePos pos) {
  const Node node = engine.map.get(pos);
  return !node.is_air() && !node.is_ignore() && start_falling(pos, {}, 0);
}

bool Builtin::start_falling(NodePos pos, Metadata meta, int level) {
  auto* falling = engine.objects.add_entity(pos.centre(), FallingNode::type_name).entity<FallingNode>();
  // The entity comes first: if it cannot be made, the node stays in the map.
  if (!falling) return false;

  falling->set_node(engine.map.get(pos), std::move(meta), level);
  engine.map.remove(pos);
  return true;
}

void Builtin::drop_node(NodePos pos, Node node) {
  // Removed before the items appear, so that they do not start inside a solid node. The drops are
  // worked out from the copy passed in.
  engine.map.remove(pos);
  const auto scatter = [this] { return engine.random.real(-drop_scatter, drop_scatter); };
  for (const ItemStack& stack : get_node_drops(node)) {
    spawn_item(pos.centre() + Vec3{scatter(), scatter(), scatter()}, stack);
  }
}

}  // namespace loam
