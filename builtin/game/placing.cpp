/*
 * Handles placing a node from the hand. A right click first goes to the node pointed at, unless
 * the player sneaks; if that node does not handle it, item_place_node() picks the cell, checks
 * loading, protection and support, and works out param2. It then writes the node, runs the type's
 * own callback and the general hooks, and takes one item unless one of them asks to keep it.
 * rotate_node() follows the same path with a facing of its own.
 */
#include <algorithm>

#include "builtin/game/builtin.h"
#include "engine/items/facing.h"

namespace loam {
namespace {

int with_stored_color(int param2, const ItemStack& stack) {
  const std::optional<double> palette_index = stack.meta().number("palette_index");
  if (!palette_index) return param2;

  const ParamType2 type = stack.def().paramtype2;
  // Clamped to a byte, then cut down to the bits that hold colour for this type.
  const auto color = strip_param2_color(static_cast<int>(std::clamp(*palette_index, 0.0, 255.0)), type);
  // The old colour is swapped for the stored one and the rest of param2 kept. Where colour counts
  // in steps of 32, index 70 is cut to 64, and a param2 of 5 becomes 64 + 5 - 0 = 69. The second
  // result can be read unchecked, since having a colour depends on the type alone.
  return color ? *color + param2 - *strip_param2_color(param2, type) : param2;
}

int placed_param2(const Use& use, std::optional<int> given, const Log& log) {
  const NodeDef& def = use.stack.def();
  // A fixed value from the type beats both the caller's and the stored colour.
  if (def.place_param2) return *def.place_param2;

  int param2 = given.value_or(0);
  if (!given && holds_wallmounted(def.paramtype2)) {
    // The direction runs from the new node into the face it was placed against, towards its
    // support.
    param2 = dir_to_wallmounted((use.pointed.under - use.pointed.above).centre());
  } else if (!given && holds_facedir(def.paramtype2) && use.user) {
    param2 = dir_to_facedir(use.pointed.above.centre() - use.user.pos());
    log.action("facedir: ", param2);
  }
  return with_stored_color(param2, use.stack);
}

/// The facing whose top points out of the pointed face.
int facing_on_face(NodePos face, int upright) {
  constexpr int upside_down[] = {20, 23, 22, 21};
  // The table has four entries, so upright must lie between 0 and 3; 1 gives 23.
  if (face.y < 0) return upside_down[upright];
  if (face.z != 0) return face.z > 0 ? 4 : 10;
  if (face.x != 0) return face.x > 0 ? 13 : 19;
  return upright;
}

}  // namespace

void Builtin::set_up_placing() {
  item_place = [this](const Use& use, std::optional<int> param2) -> NewWielded {
    // Any stack returned here, even an unchanged one, means the click was handled and nothing is
    // placed.
    if (auto stack = forward_rightclick(use)) return stack;
    return item_place_node(use, {.param2 = param2}).stack;
  };
  item_secondary_use = [](const Use& use) { return use.stack; };
}

std::optional<ItemStack> Builtin::forward_rightclick(const Use& use) {
  if (!use.pointed.is_node() || !use.user || use.user.controls().sneak) return std::nullopt;

  const Node node = engine.map.get(use.pointed.under);
  const NodeDef& def = engine.types.def(node);
  if (!def.on_rightclick) return std::nullopt;

  const ModuleScope running(engine.log, def.mod_origin);
  // A callback that returns nothing still counts as having handled the click, so the stack is
  // passed back as it was.
  return def.on_rightclick({use.pointed.under, node, use.user, use.stack, use.pointed}).value_or(use.stack);
}

std::optional<NodePos> Builtin::placement_target(const PointedThing& pointed) const {
  if (!pointed.is_node()) return std::nullopt;
  // The node pointed at comes first, so a replaceable one is overwritten instead of built against.
  for (const NodePos pos : {pointed.under, pointed.above}) {
    if (engine.map.is_loaded(pos) && engine.map.def_at(pos).buildable_to) return pos;
  }
  return std::nullopt;
}

Placed Builtin::item_place_node(Use use, const PlaceOptions& options) {
  const NodeDef& def = use.stack.def();
  const PointedThing& pointed = use.pointed;
  if (def.kind != ItemKind::node || !pointed.is_node()) return {use.stack};

  Map& map = engine.map;
  const std::string name = use.user.name();
  // Placing without a user goes through the same code, with its messages discarded.
  const Log unheard([](LogLevel, std::string_view) {});
  const Log& log = use.user ? engine.log : unheard;

  if (!map.is_loaded(pointed.under) || !map.is_loaded(pointed.above)) {
    log.info(name, " tried to place node in unloaded position ", pointed.above);
    return {use.stack};
  }
  const std::optional<NodePos> target = placement_target(pointed);
  if (!target) {
    log.info(name, " tried to place node in invalid position ", pointed.above, ", replacing ",
             map.name_at(pointed.above));
    return {use.stack};
  }
  if (*target == pointed.under) log.info("node under is buildable to");
  if (refuse_if_protected(*target, use.user, cat("place ", def.name))) return {use.stack};

  log.action(name, " places node ", def.name, " at ", *target);
  const Node node = engine.types.node(def.name, placed_param2(use, options.param2, log));
  // Tested before the map changes, so a refusal has nothing to undo.
  if (attached_nodes_.contains(node) && !check_attached_node(*target, node)) {
    log.action("attached node ", def.name, " can not be placed at ", *target);
    return {use.stack};
  }

  // Built before the node is written and the item taken: it records the old node in the cell and
  // the full stack for the callbacks.
  const Placement placement{*target, node, map.get(*target), use.user, use.stack, pointed};
  map.set(*target, node);
  bool kept_by_type = false;
  if (def.after_place_node && !options.skip_after_place) {
    const ModuleScope running(engine.log, def.mod_origin);
    kept_by_type = def.after_place_node(placement);
  }
  // Stored in a variable of its own so that the hooks run even when the type has already asked to
  // keep the item.
  const bool kept_by_hook = run_place_hooks(placement);
  if (!kept_by_type && !kept_by_hook) use.stack.take();
  return {use.stack, true};
}

bool Builtin::run_place_hooks(const Placement& placement) {
  return run_callbacks(registered_on_placenodes, RunMode::any, placement);
}

NewWielded Builtin::rotate_node(const Use& use) {
  if (auto stack = forward_rightclick(use)) return stack;

  // Points out of the clicked face: (0, 1, 0) for the top of a node, (0, -1, 0) for its underside.
  const NodePos face = use.pointed.above - use.pointed.under;
  const int upright = dir_to_facedir(use.user ? yaw_to_dir(use.user.yaw()) : Vec3{});
  // Sneaking keeps a node upright beside a wall, which is how a stair is set next to another.
  const bool stays_upright =
      engine.map.def_at(use.pointed.under).buildable_to || (face.y == 0 && use.user.controls().sneak);
  return item_place_node(use, {.param2 = stays_upright ? upright : facing_on_face(face, upright)}).stack;
}

}  // namespace loam
