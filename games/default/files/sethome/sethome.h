// One home point for each player, set and reached by /sethome and /home or by two buttons in the inventory.
#pragma once

#include "builtin/game/services.h"
#include "games/default/files/creative/creative.h"

namespace loam {

/// The buttons "Set Home" and, below it, "Go Home". They work in any form.
void add_home_buttons(Form& form, Vec2 pos);

class Sethome : Services {
 public:
  Sethome(Builtin& builtin, Creative& creative);

  // All three need the player to be connected.
  bool set(std::string_view name, Vec3 pos) const;
  std::optional<Vec3> get(std::string_view name) const;
  bool go(std::string_view name) const;

 private:
  Reply set_here(std::string_view name) const;
  Reply go_or(std::string_view name, std::string_view complaint) const;
  void press_button(const FormAnswer& answer) const;
};

}  // namespace loam
