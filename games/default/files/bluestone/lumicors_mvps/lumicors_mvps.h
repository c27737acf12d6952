// Moves a stack of nodes by one node, with their metadata and timers and the objects in and on them.
#pragma once

#include "games/default/files/bluestone/lumicors/lumicors.h"

namespace loam {

struct StackedNode {
  NodePos pos;
  Node node;
};

using NodeStack = std::vector<StackedNode>;

struct StackMove {
  /// At the new places, and at the old ones.
  NodeStack stack, old_stack;
};

struct MovedNode {
  NodePos oldpos, pos;
  Node node;
  Metadata meta;
  std::optional<NodeTimer> node_timer;
};

/// In a definition's `extensions`: gives the positions that the node drags along.
struct MvpsSticky {
  std::function<std::vector<NodePos>(NodePos, Node)> dragged;
};

class Mvps : Services {
 public:
  /// True when the stack's entry at `index` blocks the move.
  using StopperTest = std::function<bool(Node, NodePos dir, const NodeStack&, std::size_t index)>;
  using MoveCallback = std::function<void(const std::vector<MovedNode>&)>;

  Mvps(Builtin& builtin, Lumicor& lumicor);

  /// The nodes that would move together; nothing when they are more than `maximum`.
  std::optional<NodeStack> mvps_get_stack(NodePos start, NodePos dir, int maximum) const;
  /// Nothing, and no change, when the stack is too long or holds a stopper.
  std::optional<StackMove> mvps_push_or_pull(NodePos start, NodePos dir, int maximum);
  std::optional<StackMove> mvps_push(NodePos start, NodePos dir, int maximum) {
    return mvps_push_or_pull(start, dir, maximum);
  }
  /// `dir` points towards the puller.
  std::optional<StackMove> mvps_pull_single(NodePos start, NodePos dir, int maximum) {
    return mvps_push_or_pull(start, dir, maximum);
  }
  /// Connects the moved nodes to the circuits again, once the mover has set its own nodes.
  void mvps_process_stack(const NodeStack& stack);
  /// Carries the objects in and on a stack that reached from `start` along `dir`, by `factor` times `dir`.
  void mvps_move_objects(NodePos start, NodePos dir, const NodeStack& stack, int factor = 1) const;

  /// Without a test the type always blocks.
  void register_mvps_stopper(std::string_view name, StopperTest test = {});
  bool is_mvps_stopper(Node node, NodePos dir, const NodeStack& stack, std::size_t index) const;
  /// For a type whose construct handler joins it to its neighbours, and the parts that it then becomes.
  /// Each of them moves as a `single` with its own contents, and joins whatever it finds at its new place.
  void register_mvps_joiner(std::string_view single, std::initializer_list<std::string_view> parts);
  void register_on_mvps_move(MoveCallback callback);

 private:
  bool is_free(Node node) const;
  std::vector<NodePos> dragged_by(NodePos pos) const;
  std::vector<NodePos> linked_to(NodePos pos, NodePos dir) const;
  std::vector<MovedNode> lift(const NodeStack& stack, NodePos dir);
  void set_down(const MovedNode& moved);
  void settle(const MovedNode& moved);

  Lumicor& lumicor_;
  std::map<ContentId, StopperTest> stoppers_;
  std::map<ContentId, ContentId> single_of_;
  std::vector<MoveCallback> on_move_;
};

}  // namespace loam
