// Pistons push the nodes in front of them while they are powered; a sticky one pulls one node back.
#pragma once

#include "games/default/files/bluestone/lumicors/lumicors.h"
#include "games/default/files/bluestone/lumicors_mvps/lumicors_mvps.h"

namespace loam {

struct PistonKind;

class Pistons : Services {
 public:
  Pistons(Builtin& builtin, Lumicor& lumicor, Mvps& mvps);

 private:
  void register_retracted(const PistonKind& kind);
  void register_extended(const PistonKind& kind);
  void register_pusher(const PistonKind& kind);
  void register_stoppers(const PistonKind& kind);

  void extend(const PistonKind& kind, NodePos pos, Node node);
  void retract(const PistonKind& kind, NodePos pos, Node node);
  bool remove_pusher(const PistonKind& kind, NodePos pos, Node node);
  void remove_pusher_and_let_fall(const PistonKind& kind, NodePos pos, Node node);
  void remove_stray_pusher(const PistonKind& kind, NodePos pos, Node old_node);
  void orient(NodePos pos, Player placer);
  void play(std::string_view sound, NodePos pos);

  Lumicor& lumicor_;
  Mvps& mvps_;
  const int max_push_, max_pull_;
};

}  // namespace loam
