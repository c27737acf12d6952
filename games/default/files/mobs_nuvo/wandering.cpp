/*
 * Decides where an idle or fleeing mob goes, one pass at a time. Standing and walking passes hand
 * over to each other through `mob.state`, by percent rolls and by what lies ahead, while a flight
 * sets the runaway state, counts its passes and ends in standing. The direction comes from a near
 * player, a hazard, a shore, a favourite node or chance. Only the count of passes is kept here;
 * the state, order and movement belong to the mob.
 */
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {
namespace {

constexpr int slow_turn = 8;
/// A whole turn one way or the other, not a twitch: a mob that faces a fence soon looks elsewhere.
constexpr double small_turn = 0.5;
constexpr double curiosity_range = 3;
constexpr int veer_chance = 30;
constexpr int shore_range = 5;
constexpr int flight_passes = 5;
/// A mere sight scares less than a blow: that many passes count as run already.
constexpr int sight_head_start = 3;

}  // namespace

// The roll is at least 1 and at most 100, so a chance of 0 never succeeds and 100 always does.
bool MobWandering::percent(int chance) const { return mob.random.range(1, 100) <= chance; }

void MobWandering::turn_a_little() const {
  mob.movement.turn_by(mob.random.one_in(2) ? small_turn : -small_turn, slow_turn);
}

void MobWandering::look_around() const {
  // The players come in the order of their ids, as a search of the objects around would give them, and
  // there are far fewer of them than of those.
  const Vec3 pos = mob.object.pos();
  for (const Player player : mob.objects.players()) {
    if (player && (player.pos() - pos).length_squared() <= curiosity_range * curiosity_range) {
      // The first player in range is faced, even if a later one stands nearer.
      return mob.movement.turn_toward(player.pos(), slow_turn);
    }
  }
  turn_a_little();
}

void MobWandering::stand() const {
  MobMovement& movement = mob.movement;
  if (mob.random.one_in(4)) look_around();
  movement.halt();

  // The cliff test comes last, so it runs only in passes where the roll to walk has succeeded.
  if (mob.order != MobOrder::stand && !movement.facing_fence && percent(mob.def.walk_chance) &&
      !movement.is_at_cliff()) {
    mob.state = MobState::walk;
    movement.go(movement.walk_velocity, "walk");
  }
}

void MobWandering::walk() const {
  MobMovement& movement = mob.movement;
  const NodeSet* hazards = mob.mob_type.hazards;
  if (const auto hazard =
          hazards ? mob.map.find_near(round_to_node(mob.object.pos()), 1, *hazards) : std::nullopt) {
    // This only changes the direction: the choice below between stopping and going on is still
    // made in the same pass.
    avoid(*hazard);
  } else if (percent(veer_chance)) {
    turn_a_little();
  }

  if (movement.facing_fence || movement.is_at_cliff() || percent(mob.def.stand_chance)) {
    mob.state = MobState::stand;
    movement.set_velocity(0);
    mob.looks.set_animation("stand", true);
  } else {
    const bool flies = mob.def.animation.find("fly") && movement.flight_check();
    movement.go(movement.walk_velocity, flies ? "fly" : "walk");
  }
}

void MobWandering::avoid(NodePos hazard) const {
  MobMovement& movement = mob.movement;
  const MobNodeSets& nodes = mob.mobs.nodes;
  // Outside liquid it is enough to turn away. A mob already in water or lava needs a way out, so
  // it makes for land instead.
  if (!nodes.water_or_lava.contains(mob.environment.standing_in)) {
    return movement.turn_away_from(hazard.centre(), slow_turn);
  }
  const auto shore = mob.map.find_near(round_to_node(mob.object.pos()), shore_range, nodes.land);
  if (!shore) return turn_a_little();
  movement.turn_toward(shore->centre(), slow_turn);
  movement.do_jump();
  movement.set_velocity(movement.walk_velocity);
}

void MobWandering::run_away() {
  // The count rises before the test. From 0 the mob runs for five passes and stops in the sixth;
  // from a head start of 3 it runs for two and stops in the third.
  if (++runaway_timer > flight_passes || mob.movement.is_at_cliff() || mob.order == MobOrder::stand) {
    runaway_timer = 0;
    mob.state = MobState::stand;
    mob.movement.halt();
  } else {
    mob.movement.go(mob.def.run_velocity, "walk");
  }
}

void MobWandering::flee(Vec3 danger, int turn_steps, int head_start) {
  mob.movement.turn_away_from(danger, turn_steps);
  mob.state = MobState::runaway;
  // Each call sets the count anew, so another fright during a flight prolongs it.
  runaway_timer = head_start;
  mob.following.leader = {};
}

void MobWandering::bolt_from(Vec3 danger) { flee(danger, 6, 0); }

bool MobWandering::fears(ObjectRef other) const {
  if (const Player player = other.player()) {
    return lists(mob.def.runaway_from, "player") && !mob.mobs.is_invisible(player) &&
           !mob.is_owned_by(player);
  }
  // Its own kind never scares a mob, even if the list names it.
  return other.entity_name() != mob.mob_type.name && lists(mob.def.runaway_from, other.entity_name());
}

void MobWandering::do_runaway_from() {
  if (mob.def.runaway_from.empty()) return;
  if (const ObjectRef danger =
          mob.targets.nearest_in_sight([this](ObjectRef other) { return fears(other); })) {
    flee(danger.pos(), 4, sight_head_start);
  }
}

bool MobWandering::do_stay_near() const {
  if (!mob.def.stay_near || !mob.random.one_in(mob.def.stay_near->chance)) return false;
  const Vec3 pos = mob.object.pos();
  // The search box is flat: a view range of 10 reaches 10 nodes to each side but only 1 up and
  // down.
  const Vec3 reach{mob.def.view_range, 1, mob.def.view_range};
  const auto places =
      mob.map.find_in({round_to_node(pos - reach), round_to_node(pos + reach)}, mob.mob_type.favourite_nodes);
  if (places.empty()) return false;
  mob.movement.turn_toward(mob.random.pick(places).centre(), 4);
  mob.movement.go(mob.movement.walk_velocity, "walk");
  return true;
}

}  // namespace loam
