// Flames that spread to what is "flammable" and burn it away, and the flint and steel that lights them.
// Unless the setting "enable_fire" says otherwise, fire burns in single-player only.
#pragma once

#include "games/default/files/default/default.h"
#include "games/default/files/fire/flame_sound.h"

namespace loam {

/// How a node type answers fire in a way of its own. It goes into the definition's `extensions`.
struct FireReactions {
  /// What the flint and steel does to the node, in place of lighting a flame.
  std::function<void(NodePos, Player igniter)> on_ignite;
  /// What burning does to the node, in place of removing it.
  std::function<void(NodePos)> on_burn;
};

class Fire : Services {
 public:
  /// Needs the base module's coal block, which it changes.
  Fire(Builtin& builtin, const Creative& creative, const Default& default_);

  /// Absent when the setting "flame_sound" is off.
  std::optional<FlameSound> flame_sound;

 private:
  void register_flames();
  NodeDef flame_def(int frame_size);
  void kindle(NodePos flame);
  bool keep_burning(NodePos flame);
  bool extinguish(NodePos flame, Node liquid);

  void let_coal_blocks_burn();

  void register_flint_and_steel();
  NewWielded strike(Use use);
  /// Gives whether the attempt wears the tool.
  bool try_to_light(const Use& use);

  void register_spreading();
  void catch_fire(NodePos fuel);
  void burn_neighbour(NodePos flame);

  const Creative& creative_;
  const bool enabled_ = engine.settings.flag("enable_fire").value_or(engine.is_singleplayer());
  const NodeSet& flammable_ = types.node_set({"group:flammable"});
  const NodeSet& air_ = types.node_set({"air"});
};

}  // namespace loam
