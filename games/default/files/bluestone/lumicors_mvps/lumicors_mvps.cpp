#include "games/default/files/bluestone/lumicors_mvps/lumicors_mvps.h"

namespace loam {

Mvps::Mvps(Builtin& builtin, Lumicor& lumicor) : Services(builtin), lumicor_(lumicor) {
  register_mvps_stopper("ignore");
  // The lit furnace is meant to move.
  register_mvps_stopper("default:furnace");
  register_mvps_joiner("default:chest", {"default:chest_left", "default:chest_right"});
  register_on_mvps_move([this](const std::vector<MovedNode>& moved_nodes) {
    for (const MovedNode& moved : moved_nodes) settle(moved);
  });
}

void Mvps::register_mvps_stopper(std::string_view name, StopperTest test) {
  stoppers_[types.id(name)] = std::move(test);
}

void Mvps::register_mvps_joiner(std::string_view single, std::initializer_list<std::string_view> parts) {
  const ContentId id = types.id(single);
  single_of_[id] = id;
  for (std::string_view part : parts) single_of_[types.id(part)] = id;
}

void Mvps::register_on_mvps_move(MoveCallback callback) { on_move_.push_back(std::move(callback)); }

bool Mvps::is_mvps_stopper(Node node, NodePos dir, const NodeStack& stack, std::size_t index) const {
  if (!types.def(node).registered) return true;
  const auto stopper = stoppers_.find(node.id);
  return stopper != stoppers_.end() && (!stopper->second || stopper->second(node, dir, stack, index));
}

bool Mvps::is_free(Node node) const {
  const NodeDef& def = types.def(node);
  return def.registered && def.buildable_to && !node.is_ignore();
}

std::vector<NodePos> Mvps::dragged_by(NodePos pos) const {
  const MvpsSticky* sticky = map.def_at(pos).extension<MvpsSticky>();
  return sticky ? sticky->dragged(pos, map.get(pos)) : std::vector<NodePos>{};
}

std::vector<NodePos> Mvps::linked_to(NodePos pos, NodePos dir) const {
  std::vector<NodePos> linked = dragged_by(pos);
  linked.push_back(pos + dir);
  for (NodePos side : rule_presets::alldirs()) {
    const std::vector<NodePos> dragged = dragged_by(pos + side);
    if (std::find(dragged.begin(), dragged.end(), pos) != dragged.end()) linked.push_back(pos + side);
  }
  return linked;
}

std::optional<NodeStack> Mvps::mvps_get_stack(NodePos start, NodePos dir, int maximum) const {
  NodeStack stack;
  std::vector<NodePos> reached{start};
  for (std::size_t next = 0; next < reached.size(); ++next) {
    const NodePos pos = reached[next];
    // A cell off the map may lie in a loaded block and read as air, but nothing can be set there: it stops
    // the stack as unloaded land does.
    const Node node = is_valid_pos(pos) ? map.get(pos) : Node{ContentId::ignore};
    if (is_free(node)) continue;

    stack.push_back({pos, node});
    if (std::ssize(stack) > maximum) return std::nullopt;
    for (NodePos linked : linked_to(pos, dir)) {
      if (std::find(reached.begin(), reached.end(), linked) == reached.end()) reached.push_back(linked);
    }
  }
  return stack;
}

std::optional<StackMove> Mvps::mvps_push_or_pull(NodePos start, NodePos dir, int maximum) {
  const std::optional<NodeStack> stack = mvps_get_stack(start, dir, maximum);
  if (!stack) return std::nullopt;
  for (std::size_t index = 0; index < stack->size(); ++index) {
    if (is_mvps_stopper((*stack)[index].node, dir, *stack, index)) return std::nullopt;
  }

  // Remove the whole stack before setting any of it: it moves onto its own cells. The circuits hear of the
  // removals once all are done, in the order of the stack.
  std::vector<NodePos> lifted;
  for (const StackedNode& entry : *stack) lifted.push_back(entry.pos);
  std::vector<MovedNode> moved_nodes;
  {
    const Lumicor::HeldBack held(lumicor_, lifted);
    moved_nodes = lift(*stack, dir);
    for (const StackedNode& entry : *stack) lumicor_.after_removal(entry.pos, entry.node);
  }
  for (const MovedNode& moved : moved_nodes) set_down(moved);
  for (const MoveCallback& callback : on_move_) callback(moved_nodes);

  StackMove move{*stack, *stack};
  for (StackedNode& entry : move.stack) entry.pos += dir;
  return move;
}

std::vector<MovedNode> Mvps::lift(const NodeStack& stack, NodePos dir) {
  // What a node keeps is taken out of it, not copied, and from all of them before the first is removed.
  // So no destruct handler finds anything to spill, whichever node it looks at.
  std::vector<MovedNode> lifted;
  for (const auto& [pos, node] : stack) {
    lifted.push_back({pos, pos + dir, node, map.meta(pos).copy(), map.timer(pos)});
    map.meta(pos).replace({});
  }
  for (const StackedNode& entry : stack) map.remove(entry.pos);
  return lifted;
}

void Mvps::set_down(const MovedNode& moved) {
  Metadata kept = moved.meta;
  if (const auto single = single_of_.find(moved.node.id); single != single_of_.end()) {
    map.set(moved.pos, {.id = single->second, .param2 = moved.node.param2});
    // The fields that the construct handler has just written tell of the new neighbours.
    const Metadata constructed = map.meta(moved.pos).copy();
    for (const auto& [name, text] : constructed.fields) kept.fields.set(name, text);
  } else {
    map.set(moved.pos, moved.node);
  }
  map.meta(moved.pos).replace(std::move(kept));
  if (moved.node_timer) map.start_timer(moved.pos, moved.node_timer->timeout, moved.node_timer->elapsed);
}

void Mvps::settle(const MovedNode& moved) {
  lumicor_.on_placenode(moved.pos, moved.node);
  builtin.after(0, [this, from = moved.oldpos, to = moved.pos] {
    builtin.check_for_falling(from);
    builtin.check_for_falling(to);
  });
}

void Mvps::mvps_process_stack(const NodeStack& stack) {
  for (const StackedNode& entry : stack) lumicor_.on_placenode(entry.pos, map.get(entry.pos));
}

}  // namespace loam
