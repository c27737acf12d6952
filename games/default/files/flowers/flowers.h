// The small wild plants: flowers, which spread in the light, mushrooms, which spread in the dark, and the
// waterlily.
#pragma once

#include "builtin/game/services.h"
#include "games/default/files/creative/creative.h"

namespace loam {

class Default;

struct FlowerKind {
  /// Without the module's prefix.
  std::string name;
  std::string description;
  Aabb selection_box;
  Groups groups;
};

class Flowers : Services {
 public:
  Flowers(Builtin& builtin, const Default&, const Creative& creative);

  void register_mgv6_decorations();
  void register_decorations();

  const std::vector<FlowerKind> datas;
  // The periodic actions go through these, so a module that wraps one changes the action.
  std::function<void(NodePos, Node)> flower_spread, mushroom_spread;

 private:
  void register_flowers();
  void register_mushrooms();
  void register_waterlily();
  void register_spreading();

  NewWielded place_waterlily(Use use);
  void spread_flower(NodePos pos, Node flower);
  void spread_mushroom(NodePos pos, Node mushroom);
  std::vector<NodePos> find_under_air(const Box& box, const NodeSet& ground) const;

  const Creative& creative_;
  const NodeSet& flora_ = types.node_set({"group:flora"});
  const NodeSet& soil_ = types.node_set({"group:soil"});
  const NodeSet& mushroom_ground_ = types.node_set({"group:soil", "group:tree"});
  const ContentId sand_ = types.id("default:sand");
};

}  // namespace loam
