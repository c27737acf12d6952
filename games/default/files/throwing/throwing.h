// A bow that one click loads and the next fires, with an arrow from the slot after it.
#pragma once

#include "games/default/files/creative/creative.h"

namespace loam {

class Throwing : Services {
 public:
  Throwing(Builtin& builtin, const Creative& creative);

  /// Gives whether an arrow flew. Only then is one used up.
  bool throwing_shoot_arrow(Player archer);

 private:
  void register_bows();
  void register_arrow();
  ItemStack changed_into(std::string_view name, const ItemStack& bow) const;
  ItemStack fire(const Use& use);
  void arrow_impact(const Impact& impact);

  const Creative& creative_;
};

}  // namespace loam
