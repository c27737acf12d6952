/*
 * Sets up the main list and the inventory form of each player who joins outside creative mode, and
 * empties the crafting grid when a form is closed.
 */
#include "games/default/files/inventory/inventory.h"

#include "games/default/files/armorix/armorix.h"
#include "games/default/files/default/forms.h"
#include "games/default/files/sethome/sethome.h"

namespace loam {
namespace {

constexpr int main_slots = 36;

}  // namespace

SurvivalInventory::SurvivalInventory(Builtin& builtin, const Armor&) : Services(builtin) {
  // An unset setting counts as survival. The handler below stays outside this test because it
  // serves both modes.
  if (engine.settings.flag("creative_mode") != true) {
    builtin.register_on_joinplayer([this](Player player) { welcome(player); });
  }
  builtin.register_on_player_receive_fields([&builtin](const FormAnswer& answer) {
    const Player player = answer.player;
    // The engine sends the "quit" field when a player closes a form.
    if (answer.fields.has("quit")) builtin.drop_list(player.inventory(), "craft", player, player.pos());
  });
}

void SurvivalInventory::welcome(Player player) const {
  player.inventory().set_size("main", main_slots);

  // The crafting window is the upper right corner of the grid.
  Form form = styled_framed_form({"formspec_inventory.png", "formspec_inventory_inventory.png"});
  // The grid is numbered from 0 in rows of three. Two columns from 1 and two from 4 show slots 1,
  // 2, 4 and 5, the upper right corner.
  form.player_inventory(4.5)
      .list(SlotOwner::viewer(), "craft", {4, 1, 2, 1}, 1)
      .list(SlotOwner::viewer(), "craft", {4, 2, 2, 1}, 4)
      .list(SlotOwner::viewer(), "craftpreview", {7.05, 1.53})
      .list(SlotOwner::shared(split_inventory), "main", {8, 3.15})
      .image({1.5, 0, 2, 4}, "default_player2d.png");
  add_home_buttons(form, {9.2, 2.5});
  // The armor lies in a shared inventory named after the player, so the form has to be built for
  // each player.
  form.list(SlotOwner::shared(armor_inventory_name(player.name())), "armor", {0, 0, 1, 4});
  player.set_inventory_form(form.layout());
}

}  // namespace loam
