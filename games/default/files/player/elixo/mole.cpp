/*
 * Digs for players in mole mode. A global step looks twice a second for connected players whose
 * names are in moles_, and moledig() digs the node ahead of each and the one above it. While dig()
 * runs, target_ marks the node, so that the replaced drop handler skips it and dig() can give the
 * drops to the player itself. Both hooks are installed only in singleplayer.
 */
#include "games/default/files/player/elixo/mole.h"

#include <span>
#include <vector>

#include "engine/core/clock.h"

namespace loam {
namespace {

constexpr double dig_interval = 0.5;
constexpr std::string_view claws = "default:pick_steel";

}  // namespace

Moles::Moles(Builtin& builtin) : Services(builtin) {
  if (!engine.is_singleplayer()) return;

  builtin.register_globalstep([this](double dtime) { step(dtime); });
  // The earlier handler is kept and still serves other digs. An empty target_ equals no position,
  // so outside dig() every drop passes through to it.
  builtin.handle_node_drops = [this, previous = builtin.handle_node_drops](
                                  NodePos pos, const std::vector<ItemStack>& drops, Player digger) {
    if (pos != target_) previous(pos, drops, digger);
  };
}

NodePos Moles::yaw_to_vector(double yaw) {
  constexpr NodePos directions[] = {{0, 0, 1}, {-1, 0, 0}, {0, 0, -1}, {1, 0, 0}};
  // fmod keeps the sign of the yaw, so the quarter turns run from -4 to 4, and adding 4 makes the
  // index valid. A yaw of -pi/2 gives -1, then 3, which is {1, 0, 0}, the same as for 3 pi/2.
  const int quarter_turns = round_half_up(std::fmod(yaw, 2 * pi) / (pi / 2));
  return directions[(quarter_turns + 4) % 4];
}

void Moles::step(double dtime) {
  timer_ += dtime;
  if (!has_reached(timer_, dig_interval)) return;
  // Time beyond the interval is dropped, so a long step causes one dig and not several.
  timer_ = 0;
  // A dig runs the node's handlers, which may send a player away.
  const std::span<const Player> connected = objects.players();
  for (const Player player : std::vector(connected.begin(), connected.end())) {
    if (moles_.contains(player.name())) moledig(player.name());
  }
}

void Moles::moledig(std::string_view name) {
  const Player mole = objects.player(name);
  if (!mole) return;
  const NodePos ahead = round_to_node(mole.pos()) + yaw_to_vector(mole.look_horizontal());
  dig(mole, ahead);
  dig(mole, ahead.above());
}

void Moles::dig(Player mole, NodePos pos) {
  const Node node = map.get(pos);
  const NodeDef& def = types.def(node);
  // Protection is asked for this player, so the mode digs nothing that they could not dig by hand
  // there.
  if (!def.registered || !def.walkable || !def.diggable || builtin.is_protected_from(pos, mole)) return;
  if (def.can_dig && !def.can_dig({pos, node, mole})) return;

  if (def.sounds && def.sounds->dug) {
    effects.play_sound(def.sounds->dug->name, {.pos = pos.centre(), .gain = def.sounds->dug->gain});
  }
  // The drops are worked out while the node is still there, and as for a steel pickaxe, whatever
  // the player holds.
  const std::vector<ItemStack> drops = builtin.get_node_drops({node.id}, claws);
  target_ = pos;
  const bool was_dug = engine.dig_node(pos);
  // The mark is cleared even when the dig failed; otherwise later drops at this place would be
  // swallowed.
  target_.reset();
  if (!was_dug) return;
  for (const ItemStack& drop : drops) builtin.give_or_drop(mole, drop, pos.centre());
}

}  // namespace loam
