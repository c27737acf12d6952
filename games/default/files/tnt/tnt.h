// TNT: a punch, a spark, a signal, a flame or another blast lights it, and eight seconds later it blows a
// hole.
#pragma once

#include "builtin/game/services.h"

namespace loam {

/// Of both the block and the lit entity.
inline constexpr std::string_view tnt_name = "tnt:tnt";
inline constexpr int tnt_range = 3;

class Tnt : Services {
 public:
  explicit Tnt(Builtin& builtin);

  /// A handle on nothing when the entity cannot be added.
  ObjectRef spawn_tnt(NodePos pos, std::string_view entity_name = tnt_name);
  /// For a block of TNT, throws a lit one away from the blast. Removing the block is the caller's.
  void activate_if_tnt(std::string_view node_name, NodePos pos, NodePos centre, int range);
  /// Pushes the entities in range, and hurts the players.
  void do_tnt_physics(NodePos centre, int range);
  void explode(NodePos centre);

 private:
  void register_block();
  void light(NodePos pos);
  bool is_smothered(NodePos centre) const;
  void destroy(NodePos pos, NodePos centre);
  void scatter_drops(NodePos pos, Node node);
};

}  // namespace loam
