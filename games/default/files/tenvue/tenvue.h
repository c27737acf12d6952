// Draws what a player holds onto the model, and names a newly chosen item above the hotbar.
#pragma once

#include "builtin/game/services.h"
#include "games/default/files/armorix/armorix.h"

namespace loam {

class Tenvue : Services {
 public:
  Tenvue(Builtin& builtin, Armor& armor);

 private:
  struct Shown {
    std::string item;
    double seconds = 0;
  };

  void follow_hand(Player player, double dtime);
  void show_name(Player player, const ItemStack& stack);
  void draw(Player player, const ItemDef& item);

  Armor& armor_;
  ByName<Shown> shown_;
};

}  // namespace loam
