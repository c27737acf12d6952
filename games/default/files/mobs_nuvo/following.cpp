/*
 * Picks a player to follow and walks the mob after them. The search takes any visible player in
 * view as `leader`; `follow_flop` then drops one who has neither the food nor the claim of an
 * owner. Because `player_iter_` outlives a pass, the next search goes on after the player who was
 * dropped. Fliers without a leader are checked for being in their medium instead.
 */
#include <cassert>

#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {

bool MobFollowing::follow_holding(Player player) const {
  return !mob.def.follow.empty() && !mob.mobs.is_invisible(player) &&
         lists(mob.def.follow, player.wielded_item().name());
}

void MobFollowing::follow_flop() {
  if (!leader && mob.state != MobState::attack && mob.state != MobState::runaway) look_for_leader();
  // Tested in each pass, so a player who puts the food away loses the mob.
  if (leader && !accepts(leader)) leader = {};

  if (leader) {
    go_after_leader();
  } else if (mob.def.fly) {
    flop();
  }
}

void MobFollowing::look_for_leader() {
  const std::size_t per_step = mob.builtin.players_per_step;
  if (!player_iter_) {
    // Most scans end within the pass: they need no list of their own, and leave none behind.
    const std::span<const Player> players = mob.objects.players();
    std::size_t asked = 0;
    while (asked < players.size() && asked < per_step && !is_candidate(players[asked])) ++asked;
    // Everybody was asked within the quota. With 3 players and a quota of 5, the search ends here
    // and starts afresh next pass.
    if (asked == players.size() && asked < per_step) return;
    player_iter_ = mob.builtin.get_player_iter();
    // Moves the new iteration past those already turned down, so that it resumes where the scan
    // stopped.
    for (std::size_t skipped = 0; skipped < asked; ++skipped) player_iter_->next();
    // Stopping short of the quota means that the scan met a candidate, who is next in line.
    if (asked < per_step) {
      const std::optional<Player> candidate = player_iter_->next();
      assert(candidate && "the iteration starts with the players just asked");
      leader = *candidate;
    }
    return;
  }
  for (std::size_t asked = 0; asked < per_step; ++asked) {
    const auto player = player_iter_->next();
    // The round is over; the next pass begins a new one.
    if (!player) return player_iter_.reset();
    if (is_candidate(*player)) {
      leader = *player;
      return;
    }
  }
}

bool MobFollowing::is_candidate(Player player) const {
  return player && !mob.mobs.is_invisible(player) &&
         distance(player.pos(), mob.object.pos()) < mob.def.view_range;
}

bool MobFollowing::accepts(Player player) const {
  // Such an npc follows its owner alone, and food from others does not draw it.
  const bool at_heel = mob.type == MobKind::npc && mob.order == MobOrder::follow &&
                       mob.state != MobState::attack && !mob.owner.empty();
  return at_heel ? mob.is_owned_by(player) : follow_holding(player);
}

void MobFollowing::go_after_leader() {
  const double gap = distance(leader.pos(), mob.object.pos());
  if (gap > mob.def.view_range) {
    leader = {};
    return;
  }
  mob.movement.turn_toward(leader.pos(), 6);
  // An npc told to stand has already turned toward the leader, but goes no farther.
  if (gap <= mob.def.reach || mob.order == MobOrder::stand) return mob.movement.halt();
  mob.movement.set_velocity(mob.movement.walk_velocity);
  if (mob.def.walk_chance != 0) mob.looks.set_animation("walk");
}

void MobFollowing::flop() const {
  if (!mob.movement.attempt_flight_correction()) {
    mob.state = MobState::flop;
    mob.object.set_velocity({0, -5, 0});
    mob.looks.set_animation("stand");
  } else if (mob.state == MobState::flop) {
    // `do_states` does nothing for a flopping mob, so it is put back on its feet here once it can
    // fly or swim again.
    mob.state = MobState::stand;
  }
}

}  // namespace loam
