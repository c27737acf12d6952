/*
 * Changes a player's hit points and breath, and applies the harm done by drowning and by damaging
 * nodes. step_vitals drives it with the time passed: breathe looks at the node at the eyes, then
 * the nodes along the body are searched for damage. Both hurt through hurt_player, which leads to
 * set_player_hp, where the listener has its say before anything is stored. The timers in
 * PlayerState carry part intervals from one step to the next.
 */
#include "engine/objects/player_vitals.h"

#include <algorithm>

#include "engine/objects/scene.h"

namespace loam {
namespace {

constexpr double seconds_per_breath_lost = 2;
constexpr double seconds_per_breath_regained = 0.5;
constexpr double seconds_per_node_damage = 1;

/// Counts the time, and gives whether another interval is full.
bool is_due(double& seconds, double dtime, double interval) {
  // Ten steps of 0.1 add up to slightly less than 1, so without this allowance an interval of 1
  // would be missed by a step.
  constexpr double rounding = 1e-9;
  seconds += dtime;
  if (seconds + rounding < interval) return false;
  // Keeps the surplus: 0.9 and a step of 0.3 make 1.2, which fills an interval of 1 and leaves
  // 0.2. A long step still counts as one interval per call.
  seconds -= interval;
  return true;
}

void breathe(Object& object, double dtime) {
  const Player player = object.handle().player();
  PlayerState& state = *object.player;
  const Node at_head = object.scene->map.get(round_to_node(player.eye_pos()));
  // With the node unknown, both timers stand still.
  if (at_head.is_ignore()) return;
  const int drowning = object.scene->types.def(at_head).drowning;
  if (drowning <= 0) {
    state.seconds_submerged = 0;
    if (is_due(state.seconds_in_air, dtime, seconds_per_breath_regained)) player.set_breath(state.breath + 1);
    return;
  }
  state.seconds_in_air = 0;
  if (!is_due(state.seconds_submerged, dtime, seconds_per_breath_lost)) return;
  player.set_breath(state.breath - 1);
  if (state.breath == 0) hurt_player(object, drowning);
}

/// Of the worst node between the feet and the top of the head.
int damage_per_second(const Object& player) {
  // Draws the range in by 0.1 at both ends, so that nodes barely touched by feet or head do not
  // count.
  constexpr double margin = 0.1;
  const Box body{round_to_node(player.pos.raised(margin)),
                 round_to_node(player.pos.raised(player.properties->collision_box.max.y - margin))};
  int worst = 0;
  for (NodePos pos : body) worst = std::max(worst, player.scene->map.def_at(pos).damage_per_second);
  return worst;
}

}  // namespace

void set_player_hp(Object& object, int hp) {
  const Scene& scene = *object.scene;
  const Player player = object.handle().player();
  const auto bounded = [&](int value) { return std::clamp(value, 0, object.properties->hp_max); };
  const auto can_change_to = [&](int value) {
    if (!player || object.hp == 0 || value == object.hp) return false;
    return value > object.hp || scene.damage_enabled;
  };
  if (!can_change_to(bounded(hp))) return;
  // The listener gets the change wished for and gives the one to apply. From 20 to 15 it is told
  // -5; if it answers -3, the result is 17.
  const int change = scene.listener->on_hp_change(player, bounded(hp) - object.hp);

  // The chain may itself have hurt, killed or kicked the player.
  const int new_hp = bounded(object.hp + change);
  if (!can_change_to(new_hp)) return;
  object.hp = new_hp;
  scene.listener->on_player_event(player, PlayerEvent::health_changed);
  // Reached once per death, as can_change_to refuses a player already at 0. The handle is tested
  // again because the event before may have removed the player.
  if (new_hp == 0 && player) scene.listener->on_die(player);
}

void hurt_player(Object& player, int damage) {
  if (damage > 0 && !player.armor_groups.has("immortal")) set_player_hp(player, player.hp - damage);
}

// Sets the hit points directly, because set_player_hp refuses to change those of the dead.
void revive_player(Object& object) {
  const Player player = object.handle().player();
  object.hp = object.properties->hp_max;
  object.velocity = {};
  object.player->seconds_submerged = 0;
  object.scene->listener->on_player_event(player, PlayerEvent::health_changed);
  player.set_breath(player_max_breath);
}

void step_vitals(Object& player, double dtime) {
  if (player.hp == 0) return;
  breathe(player, dtime);
  if (is_due(player.player->seconds_since_node_damage, dtime, seconds_per_node_damage)) {
    hurt_player(player, damage_per_second(player));
  }
}

}  // namespace loam
