#include "games/default/files/furniture/furniture.h"

namespace loam {

void KeshFurniture::sit(std::string_view name, NodePos pos) {
  const Player player = objects.player(name);
  if (!player) return;
  if (player_api_.player_attached[player.name()]) return player_api_.unseat(player);

  player_api_.seat(player,
                   {.eye_offset = {.first_person = {0, -7, 2}}, .animation = "sit", .animation_speed = 30});
  player.set_pos(pos.centre());
}

// This also gets a player out of bed, but leaves a rider be: there the keys steer.
void KeshFurniture::stand_up_to_move(Player player) {
  const Controls keys = player.controls();
  if ((keys.walking() || keys.jump) && player_api_.player_attached[player.name()] && !player.parent())
    player_api_.unseat(player);
}

}  // namespace loam
