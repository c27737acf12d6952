#include "games/default/files/furniture/furniture.h"

namespace loam {

void KeshFurniture::sit(std::string_view name, NodePos pos) {
  const Player player = objects.player(name);
  if (!player) return;
  if (player_api_.player_attached[player.name()]) return stand_up(player);

  player.set_pos(pos.centre());
  player.set_eye_offset({.first_person = {0, -7, 2}});
  player.set_movement_factors({0, 0, 0});
  player_api_.player_attached[player.name()] = true;
  player_api_.set_animation(player, "sit", 30);
}

void KeshFurniture::stand_up(Player player) {
  player.set_eye_offset({});
  player.set_movement_factors({});
  player_api_.player_attached[player.name()] = false;
  player_api_.set_animation(player, "stand", 30);
}

// This also frees a player who lies in bed, but not one who rides: there the keys steer.
void KeshFurniture::stand_up_to_move(Player player) {
  const Controls keys = player.controls();
  if ((keys.walking() || keys.jump) && player_api_.player_attached[player.name()] && !player.parent())
    stand_up(player);
}

}  // namespace loam
