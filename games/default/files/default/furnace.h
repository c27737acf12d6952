#pragma once

#include "games/default/files/default/default.h"

namespace loam {

std::string get_furnace_inactive_formspec();
/// The flame shrinks as the fuel burns. The item's progress is not drawn.
std::string get_furnace_active_formspec(int fuel_percent, int item_percent);

/// Cooks the list "src" into "dst" with the fuel in "fuel". An idle and a burning type swap for each other.
class Furnace : Services {
 public:
  Furnace(Builtin& builtin, const Default& default_);

 private:
  NodeDef furnace_def(const Tile& front);
  void construct(NodePos pos);
  bool is_barred(const Transfer& transfer) const;
  int allow_put(const Transfer& transfer, const ItemStack& stack);
  bool empty_for_digging(const Dig& dig);
  bool furnace_node_timer(NodePos pos, double elapsed);
};

}  // namespace loam
