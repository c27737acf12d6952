// A frame that holds and shows one item. Only its owner puts an item in, takes it out or digs the frame.
#pragma once

#include "builtin/game/services.h"

namespace loam {

class Itemframes : Services {
 public:
  explicit Itemframes(Builtin& builtin);

 private:
  bool claim(const Placement& placed);
  bool is_keeper(Player player, NodePos pos) const;
  NewWielded exchange_item(NodeClick click);
  bool drop_item(NodePos pos);
  void hide_item(NodePos pos);
  void show_item(NodePos pos);
  void show_item_soon(NodePos pos);
};

}  // namespace loam
