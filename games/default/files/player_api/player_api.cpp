/*
 * Sets up the player's body and ties it to the events of a player's stay. The constructor
 * registers the character model and the hand, and then the handlers: joining sets the model,
 * hotbar and hand, each step animates, death drops the inventory and ends any seat, and leaving
 * clears the looks. Most state is kept by player name, so welcome() resets the seat flag on
 * joining.
 */
#include "games/default/files/player_api/player_api.h"

#include "games/default/files/player_api/hand.h"

namespace loam {
namespace {

constexpr std::string_view character_model = "character.b3d";
constexpr FrameRange stand{0, 0}, walk{168, 187}, mine{189, 198}, walk_mine{200, 219};
constexpr std::string_view starter_kit[] = {"default:sword_steel", "default:torch 8", "default:wood 64"};
constexpr double stuck_look_delay = 5;

}  // namespace

PlayerApi::PlayerApi(Builtin& builtin) : Services(builtin) {
  register_model(character_model, {
                                      .textures = {"character.png", "blank.png", "blank.png", "blank.png"},
                                      .animations = {{"stand", stand},
                                                     {"lay", {162, 166}},
                                                     {"walk", walk},
                                                     {"mine", mine},
                                                     {"walk_mine", walk_mine},
                                                     {"sit", {81, 160}}},
                                  });
  register_hand(builtin);

  // The order matters: unseat() still plays an animation through the player's looks, which are
  // erased after it.
  builtin.register_on_leaveplayer([this](Player player) {
    unseat(player, Seat::Dismount::leaving);
    looks_.erase(player.name());
  });
  builtin.register_on_joinplayer([this](Player player) { welcome(player); });
  // Settled at the start, as the hand is: a creative switch flipped during play waits for the next start.
  if (engine.settings.flag("creative_mode") != true || !engine.is_singleplayer()) {
    // Only singleplayer in creative mode goes without the kit; on a server newcomers get it even
    // when creative mode is on.
    builtin.register_on_newplayer([this](Player player) { give_kit(player); });
  }
  // The items are dropped first, at the place of death, before leaving the seat can move the
  // player.
  builtin.register_on_dieplayer([this](Player player) {
    spill_inventory(player);
    unseat(player, Seat::Dismount::death);
  });
  builtin.register_playerstep([this](double, Player player) { animate(player); }, true);
}

void PlayerApi::welcome(Player player) {
  // A look of exactly 0 is nudged away, so that the delayed check below can take a 0 as a sign
  // that the look has sprung back.
  if (player.look_horizontal() == 0) player.set_look_horizontal(0.01);
  player_attached[player.name()] = false;
  set_model(player, character_model);
  player.set_local_animations({stand, walk, mine, walk_mine});
  player.set_hotbar({9, "gui_hotbar.png", "gui_hotbar_selected.png"});
  // The hand tool is an item in a list of its own and takes no room in "main".
  player.inventory().set_stack("hand", 0, types.stack(hand_tool));

  // On this platform a look that has sprung back to exactly 0 means that the client hangs.
  if (engine.platform() != "iOS") return;
  // The player may have left within the 5 seconds, so the handle is tested before it is used.
  builtin.after(stuck_look_delay, [this, player] {
    if (player && player.look_horizontal() == 0) engine.request_shutdown();
  });
}

void PlayerApi::give_kit(Player player) const {
  // A number after the name is the count, so "default:torch 8" adds eight torches.
  for (const std::string_view item : starter_kit) player.inventory().add("main", item);
}

void PlayerApi::spill_inventory(Player player) {
  // Only the list "main" is emptied; the hand tool in "hand" stays with the player.
  builtin.drop_list(player.inventory(), "main", {}, player.pos());
  engine.chat_send_player(player.name(), cat("Your last coordinates: ", round_to_node(player.pos())));
}

}  // namespace loam
