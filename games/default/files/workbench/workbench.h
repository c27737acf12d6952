// The workbench: the full crafting grid, a saw that cuts blocks into shapes, and an anvil that repairs tools.
// It cuts what is registered before it, so it loads last.
#pragma once

#include "builtin/game/services.h"
#include "games/default/files/workbench/cut_shapes.h"

namespace loam {

class Workbench : Services {
 public:
  explicit Workbench(Builtin& builtin);

 private:
  enum class Page { crafting, saw, anvil };

  void construct(NodePos pos);
  void set_formspec(NodePos pos, Page page);
  void receive_fields(const NodeFormAnswer& answer);
  void clear_away(NodePos pos, Player player);
  void spill(const Dig& dug);

  InventoryRules inventory_rules();
  bool accepts(const Transfer& put) const;
  void after_put(const Transfer& put);
  void after_take(const Transfer& take);
  void get_output(const Inventory& inventory) const;
  bool repair(NodePos pos);

  CutShapes shapes_{builtin};
};

}  // namespace loam
