/*
 * Registers a plain and a sticky piston, each as three node types: retracted, extended, and the
 * pusher in front of an extended one. A signal that goes on makes extend push the row ahead and
 * put the pusher into the gap; one that goes off makes retract take the pusher away and, if
 * sticky, pull a node back. Body and pusher share one param2, by which the code tells which pusher
 * belongs to which body. Digs and other removals have clean-up paths of their own.
 */
#include "games/default/files/bluestone/lumicors_pistons/lumicors_pistons.h"

#include "games/default/files/bluestone/lumicors_pistons/legacy_pistons.h"
#include "games/default/files/default/sounds.h"

namespace loam {

// The registered callbacks keep references to these, so a kind must live as long as the node types
// do; the two below are constants of the namespace.
struct PistonKind {
  const char *description, *retracted, *extended, *pusher, *front_texture;
  bool sticky;
};

namespace {

constexpr PistonKind normal = {"Piston",
                               "lumicors_pistons:piston_normal_off",
                               "lumicors_pistons:piston_normal_on",
                               "lumicors_pistons:piston_pusher_normal",
                               "lumicors_piston_pusher_front.png",
                               false};
constexpr PistonKind sticky = {"Sticky Piston",
                               "lumicors_pistons:piston_sticky_off",
                               "lumicors_pistons:piston_sticky_on",
                               "lumicors_pistons:piston_pusher_sticky",
                               "lumicors_piston_pusher_front_sticky.png",
                               true};

constexpr double default_limit = 10;

/// A placer who looks more steeply than this, in degrees, stands the piston on end.
constexpr double steep_pitch = 55;
/// By the level facing that it was placed with.
constexpr int facings_pushing_up[] = {4, 13, 10, 19};
constexpr int facings_pushing_down[] = {8, 17, 6, 15};

// The piston pushes against its facedir direction. The minus applies after value_or, so a param2
// that has no direction gives {0, 0, -1}.
NodePos push_dir(Node node) { return -facedir_to_dir(node.param2).value_or(NodePos{0, 0, 1}); }

/// Everything but the pusher's side.
CircuitRules input_rules(Node node) {
  // A positive dot product means that a rule leads towards the pusher. For a push along {0, 0,
  // -1}, a rule {0, 1, -1} gives 1 and is dropped, while {1, 0, 0} gives 0 and stays.
  const NodePos dir = push_dir(node);
  CircuitRules::List rules = rule_presets::default_().flattenrules();
  std::erase_if(rules, [dir](NodePos rule) { return rule.x * dir.x + rule.y * dir.y + rule.z * dir.z > 0; });
  return CircuitRules(std::move(rules));
}

/// Adds what all parts of a piston share.
NodeDef piston_part(const char* front_texture, NodeDef def) {
  def.tiles = {"lumicors_piston_top.png",   "lumicors_piston_bottom.png", "lumicors_piston_left.png",
               "lumicors_piston_right.png", "lumicors_piston_back.png",   front_texture};
  def.paramtype2 = ParamType2::facedir;
  def.is_ground_content = false;
  def.sounds = node_sound_wood_defaults();
  return def;
}

int limit_setting(const Lumicor& lumicor, std::string_view name) {
  // The floor comes first, so a setting of 10.9 becomes 10; the rounding then only turns a whole
  // number into an int.
  return round_half_up(std::floor(lumicor.setting(name, default_limit)));
}

}  // namespace

Pistons::Pistons(Builtin& builtin, Lumicor& lumicor, Mvps& mvps)
    : Services(builtin),
      lumicor_(lumicor),
      mvps_(mvps),
      max_push_(limit_setting(lumicor, "piston_max_push")),
      max_pull_(limit_setting(lumicor, "piston_max_pull")) {
  // The stoppers come last for each kind because they look up the ids of its extended and pusher
  // types.
  for (const PistonKind* kind : {&normal, &sticky}) {
    register_retracted(*kind);
    register_extended(*kind);
    register_pusher(*kind);
    register_stoppers(*kind);
  }
  register_legacy_piston_upgrades(builtin);

  recipes.add_shaped({cat(normal.retracted, " 2"),
                      {{"group:wood", "group:wood", "group:wood"},
                       {"default:cobble", "default:steel_ingot", "default:cobble"},
                       {"default:cobble", wire_item, "default:cobble"}}});
  recipes.add_shaped({sticky.retracted, {{"lumicors_materials:glue"}, {normal.retracted}}});
}

void Pistons::register_retracted(const PistonKind& kind) {
  const Effector effector{.rules = input_rules, .action_on = [this, &kind](const Signal& signal) {
                            extend(kind, signal.pos, signal.node);
                          }};
  NodeDef def{
      .description = kind.description,
      .groups = {{"cracky", 3}},
      .stack_max = 1,
      .after_place_node =
          [this](const Placement& placed) {
            orient(placed.pos, placed.placer);
            return false;
          },
      .on_blast = lumicor_.blast_handler(),
      .extensions = {CircuitRole{.effector = effector}},
  };
  builtin.register_node(kind.retracted, piston_part(kind.front_texture, std::move(def)));
}

void Pistons::register_extended(const PistonKind& kind) {
  const Effector effector{.rules = input_rules, .action_off = [this, &kind](const Signal& signal) {
                            retract(kind, signal.pos, signal.node);
                          }};
  NodeDef def{
      .groups = {{"cracky", 3}, {"not_in_creative_inventory", 1}},
      .drawtype = DrawType::nodebox,
      .node_box = FixedBoxes{{box_in_sixteenths({-8, -8, -5}, {8, 8, 8})}},
      .carries_light = true,
      .drop = kind.retracted,
      // Whatever took the piston finishes first: a move lifts it and its pusher apart and sets both down.
      .after_destruct =
          [this, &kind](NodePos pos, Node old_node) {
            builtin.after(0, [this, &kind, pos, old_node] { remove_stray_pusher(kind, pos, old_node); });
          },
      .after_dig_node = [this,
                         &kind](const Dig& dug) { remove_pusher_and_let_fall(kind, dug.pos, dug.node); },
      .on_blast = lumicor_.blast_handler(),
      .extensions = {CircuitRole{.effector = effector}},
  };
  builtin.register_node(kind.extended, piston_part("lumicors_piston_on_front.png", std::move(def)));
}

void Pistons::register_pusher(const PistonKind& kind) {
  // The rod runs past its own node, which ends at 8, into the piston's. Its end at 11 is 11 - 16 =
  // -5 as seen from the piston, just where the extended body begins.
  constexpr Aabb plate = box_in_sixteenths({-8, -8, -8}, {8, 8, -5});
  constexpr Aabb rod = box_in_sixteenths({-2, -2, -5}, {2, 2, 11});
  NodeDef def{
      .groups = {{"not_in_creative_inventory", 1}},
      .drawtype = DrawType::nodebox,
      .node_box = FixedBoxes{{plate, rod}},
      .carries_light = true,
      .diggable = false,
      .drop = "",
  };
  builtin.register_node(kind.pusher, piston_part(kind.front_texture, std::move(def)));
}

/// An extended piston and its pusher move together or not at all.
void Pistons::register_stoppers(const PistonKind& kind) {
  const ContentId extended = types.id(kind.extended), pusher = types.id(kind.pusher);
  mvps_.register_mvps_stopper(
      kind.pusher, [extended](Node node, NodePos, const NodeStack& stack, std::size_t index) {
        const auto is_its_piston = [&](std::size_t at) {
          return at < stack.size() && stack[at].node.id == extended && stack[at].node.param2 == node.param2;
        };
        // The pusher stops the move unless its piston is directly before or after it in the stack.
        // The test of index > 0 comes first because index is unsigned and 0 - 1 would wrap round.
        return !(index > 0 && is_its_piston(index - 1)) && !is_its_piston(index + 1);
      });
  mvps_.register_mvps_stopper(
      kind.extended, [pusher](Node node, NodePos, const NodeStack& stack, std::size_t index) {
        const NodePos front = stack[index].pos + push_dir(node);
        return std::none_of(stack.begin(), stack.end(), [&](const StackedNode& entry) {
          return entry.pos == front && entry.node.id == pusher && entry.node.param2 == node.param2;
        });
      });
}

void Pistons::extend(const PistonKind& kind, NodePos pos, Node node) {
  const NodePos dir = push_dir(node), front = pos + dir;
  // The push comes first, since it has to clear the front node before the pusher is set there.
  // When it yields nothing, the piston stays retracted and neither node is set.
  const std::optional<StackMove> move = mvps_.mvps_push(front, dir, max_push_);
  if (!move) return;

  map.set(pos, kind.extended, node.param2);
  map.set(front, kind.pusher, node.param2);
  play("piston_extend", pos);
  mvps_.mvps_process_stack(move->stack);
  mvps_.mvps_move_objects(front, dir, move->old_stack);
}

void Pistons::retract(const PistonKind& kind, NodePos pos, Node node) {
  map.set(pos, kind.retracted, node.param2);
  if (!kind.sticky) return remove_pusher_and_let_fall(kind, pos, node);

  // The pusher has to go first, as the pulled node moves into its place. With the piston at {0, 0,
  // 0} and dir {0, 0, -1}, the pusher was at {0, 0, -1}, and the node at {0, 0, -2} is pulled
  // along {0, 0, 1}.
  remove_pusher(kind, pos, node);
  const NodePos dir = push_dir(node), held = pos + dir * 2;
  if (const std::optional<StackMove> move = mvps_.mvps_pull_single(held, -dir, max_pull_)) {
    mvps_.mvps_move_objects(held, dir, move->old_stack, -1);
  }
}

bool Pistons::remove_pusher(const PistonKind& kind, NodePos pos, Node node) {
  // Only a node of the pusher type is removed, so a call that finds something else in front
  // removes nothing and returns false.
  const NodePos front = pos + push_dir(node);
  // A pusher cannot be dug, so one that was missed because its block was not loaded would stay for good.
  if (map.get_loading(front).id != types.id(kind.pusher)) return false;
  map.remove(front);
  play("piston_retract", pos);
  return true;
}

void Pistons::remove_pusher_and_let_fall(const PistonKind& kind, NodePos pos, Node node) {
  if (remove_pusher(kind, pos, node)) builtin.check_for_falling(pos + push_dir(node));
}

/// The pusher of a piston that went otherwise than by a dig or a retraction, unless the piston is back.
void Pistons::remove_stray_pusher(const PistonKind& kind, NodePos pos, Node old_node) {
  const Node now = map.get(pos), front = map.get(pos + push_dir(old_node));
  // A piston of the same type and facing at the old place still owns the pusher. Otherwise the
  // param2 in front must match, which spares the pusher of a neighbour that faces another way;
  // remove_pusher checks the type.
  const bool is_held = now.id == types.id(kind.extended) && now.param2 == old_node.param2;
  if (!is_held && front.param2 == old_node.param2) remove_pusher_and_let_fall(kind, pos, old_node);
}

void Pistons::orient(NodePos pos, Player placer) {
  if (!placer) return;
  const double pitch = placer.look_vertical() * 180 / pi;
  if (std::abs(pitch) <= steep_pitch) return;

  Node node = map.get(pos);
  // Looking down gives a positive pitch and a piston that pushes up, towards the placer. The level
  // facing selects the entry: param2 1 at a pitch of 70 becomes facings_pushing_up[1], which is
  // 13.
  node.param2 = (pitch > 0 ? facings_pushing_up : facings_pushing_down)[node.param2 % 4];
  map.swap(pos, node);
  // The place hooks still to come see the level facing; the inputs of the new one are examined after them.
  builtin.after(0, [this, pos, node] { lumicor_.on_placenode(pos, node); });
}

void Pistons::play(std::string_view sound, NodePos pos) {
  effects.play_sound(sound, {.pos = pos.centre(), .gain = 0.3, .max_hear_distance = 20});
}

}  // namespace loam
