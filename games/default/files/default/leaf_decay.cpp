// A trunk that goes starts a timer on the leaves around it. Each leaf then looks for another trunk, once.
#include "games/default/files/default/leaf_decay.h"

#include "games/default/files/default/default.h"

namespace loam {
namespace {

constexpr Range<int> decay_delay_tenths{40, 160};

class LeafDecay : Services {
 public:
  // The node sets are kept by reference, so what `types.node_set` hands out must outlive this
  // object.
  LeafDecay(Builtin& builtin, const LeafDecayRule& rule)
      : Services(builtin),
        trunks_(types.node_set(rule.trunks)),
        leaves_(types.node_set(rule.leaves)),
        radius_(rule.radius) {}

  void start_around(NodePos trunk) {
    for (const NodePos leaf : map.find_in(Box::around(trunk, radius_), leaves_)) {
      // Passes over marked leaves, and leaves whose timer already runs: felling a second trunk
      // must not put off a decay that has begun.
      if (map.get(leaf).param2 != 0 || map.timer(leaf)) continue;
      map.start_timer(leaf, random.range(decay_delay_tenths.min, decay_delay_tenths.max) / 10.0);
    }
  }

  // The search for a trunk happens when the time is up, not when the trunk goes, so a trunk put
  // back in the meantime saves the leaf.
  void wither_if_alone(NodePos leaf) {
    if (map.find_near(leaf, radius_, trunks_)) return;
    // Needs the node still in place, since the drops are worked out from it. That is why the
    // removal comes after the loop.
    for (const ItemStack& drop : builtin.get_node_drops(map.get(leaf))) {
      // Drops such as saplings appear in any case. The leaf block itself appears only if it has
      // the group "leafdecay_drop".
      if (drop.group("leafdecay_drop") != 0 || !is_leaf(drop)) builtin.spawn_item(point_in(leaf), drop);
    }
    map.remove(leaf);
    // Must follow the removal: only then has whatever rested on the leaf lost its support.
    builtin.check_for_falling(leaf);
  }

 private:
  bool is_leaf(const ItemStack& stack) const {
    return stack.def().kind == ItemKind::node && leaves_.contains(stack.def().id);
  }

  Vec3 point_in(NodePos cell) {
    return cell.centre() + Vec3{random.real(-0.5, 0.5), random.real(-0.5, 0.5), random.real(-0.5, 0.5)};
  }

  const NodeSet& trunks_;
  const NodeSet& leaves_;
  const int radius_;
};

}  // namespace

void Default::register_leafdecay(const LeafDecayRule& rule) {
  // Checked before the first override, so a bad rule changes no node.
  if (rule.trunks.empty() || rule.leaves.empty() || rule.radius <= 0) {
    throw Error("A leaf-decay rule needs trunks, leaves and a radius");
  }
  // The callbacks share this object and keep it alive after the function returns. Each call makes
  // its own, with its own radius.
  const auto decay = std::make_shared<LeafDecay>(builtin, rule);
  const auto trunk_removed = [decay](NodePos pos, Node) { decay->start_around(pos); };
  const auto time_is_up = [decay](NodePos pos, double) {
    decay->wither_if_alone(pos);
    // False keeps the timer from starting again.
    return false;
  };
  for (const std::string& trunk : rule.trunks) {
    // Replaces an `after_destruct` set earlier, so a trunk named in two rules follows the later
    // one.
    builtin.override_item(trunk, [&](NodeDef& def) { def.after_destruct = trunk_removed; });
  }
  for (const std::string& leaves : rule.leaves) {
    builtin.override_item(leaves, [&](NodeDef& def) { def.on_timer = time_is_up; });
  }
}

bool after_place_leaves(Map& map, const Placement& placed) {
  // Leaves set without a placer keep their `param2`, like those of a sneaking player.
  if (placed.placer && !placed.placer.controls().sneak) {
    map.set(placed.pos, {.id = map.get(placed.pos).id, .param2 = placed_leaf_marker});
  }
  return false;
}

}  // namespace loam
