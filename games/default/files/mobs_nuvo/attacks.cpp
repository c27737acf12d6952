/*
 * Runs a mob's attack, one step at a time. Each step first checks that the target is still worth
 * chasing, then hands over to melee, shooting or exploding by the mob's attack type. All of them
 * share the mob's timer, which is advanced elsewhere and set back to 0 here when a blow, a shot or
 * a fuse begins. Ending an attack clears the target, the path and the fuse together.
 */
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {
namespace {

constexpr double strike_interval = 1;
constexpr int shoot_chance = 60;
constexpr double blink_interval = 0.2;
/// A mob with a burning fuse comes no nearer than this.
constexpr double point_blank = 1.5;

}  // namespace

// The mode is copied from the definition, since each mob goes on to switch its own.
MobAttacks::MobAttacks(Mob& mob) : MobPart(mob), dogshoot_switch(mob.def.dogshoot_switch) {}

void MobAttacks::attack(double dtime) {
  const ObjectRef target = mob.targets.target;
  const double gap = distance(mob.object.pos(), target.pos());
  // The attack ends when the target is gone, out of view, dead or an invisible player. This also
  // puts out a burning fuse, even where allow_fuse_reset is off.
  if (!target || gap > mob.def.view_range || target.hp() <= 0 || mob.mobs.is_invisible(target.player())) {
    end_attack();
    mob.state = MobState::stand;
    return mob.movement.halt();
  }

  switch (mob.def.attack_type) {
    case AttackType::explode:
      return approach_and_explode(gap, dtime);
    case AttackType::dogfight:
      return fight(gap, dtime);
    case AttackType::shoot:
      return shoot();
    case AttackType::dogshoot:
      // Within reach the mob fights hand to hand whatever the mode says. With by_distance the mode
      // never changes, so reach alone decides.
      if (dogswitch(dtime) == DogshootMode::melee || gap <= mob.def.reach) return fight(gap, dtime);
      // Time spent shooting counts double.
      dogswitch(dtime);
      return shoot();
  }
}

void MobAttacks::end_attack() {
  mob.targets.target = {};
  mob.path.forget_way();
  put_out_fuse();
}

// Adds up time and changes mode once the limit for the present one is passed. With a
// dogshoot_count_max of 10 and no second limit, melee lasts about 10 seconds and shooting from
// afar about 5, as its steps are counted twice.
DogshootMode MobAttacks::dogswitch(double dtime) {
  if (dogshoot_switch == DogshootMode::by_distance) return dogshoot_switch;
  const MobDef& def = mob.def;
  const bool shooting = dogshoot_switch == DogshootMode::shooting;
  dogshoot_count += dtime;
  if (dogshoot_count >
      (shooting ? def.dogshoot_count_max : def.dogshoot_count2_max.value_or(def.dogshoot_count_max))) {
    dogshoot_count = 0;
    dogshoot_switch = shooting ? DogshootMode::melee : DogshootMode::shooting;
  }
  return dogshoot_switch;
}

// Closes in on the target, or strikes once it is within reach. The gap is always that to the
// target, even while the mob steers by a waypoint, and with no waypoint left the step ends early.
void MobAttacks::fight(double gap, double dtime) {
  const MobDef& def = mob.def;
  if (def.fly && gap > def.reach) match_height();

  Vec3 aim = mob.targets.target.pos();
  if (mob.path.is_following() && def.attack_type != AttackType::dogshoot) {
    const auto waypoint = mob.path.next_waypoint(gap);
    if (!waypoint) return;
    aim = *waypoint;
  }
  mob.movement.turn_toward(aim);

  if (gap > def.reach) {
    // The path search comes before the cliff test, so a mob held at an edge still gets to look for
    // another way.
    if (def.pathfinding != Pathfinding::none && mob.mobs.settings.path_search) mob.path.smart_mobs(dtime);
    if (mob.movement.is_at_cliff()) return mob.movement.halt();
    return charge();
  }
  mob.path.arrive();
  mob.movement.set_velocity(0);
  if (mob.timer > strike_interval) strike(aim);
}

// Levels a flier with the node layer above the target's position. For a target at 5.2 that layer
// is 6: a mob at 8.7 gets a climb of -2 and sinks, one at 6.4 gets 0 and keeps its velocity. Where
// it cannot fly it only creeps at 0.01.
void MobAttacks::match_height() const {
  const double climb = std::floor(mob.targets.target.pos().y + 1) - std::floor(mob.object.pos().y);
  if (climb == 0) return;
  const double speed = mob.movement.flight_check() ? mob.movement.walk_velocity : 0.01;
  const Vec3 velocity = mob.object.velocity();
  mob.object.set_velocity({velocity.x, std::copysign(speed, climb), velocity.z});
}

void MobAttacks::charge() const { mob.movement.go(mob.def.run_velocity, mob.looks.running_clip()); }

void MobAttacks::strike(Vec3 aim) const {
  // Reset before anything can return, so a blow stopped by a wall also costs the full interval.
  mob.timer = 0;
  if (mob.def.custom_attack) return mob.def.custom_attack(mob, aim);

  mob.looks.set_animation("punch");
  ObjectRef& target = mob.targets.target;
  if (!mob.targets.line_of_sight(target.pos().raised(0.5), mob.object.pos().raised(0.5))) return;
  mob.mob_sound(mob.def.sounds.attack);
  // The target is held by reference, so a mob whose victim rides something turns on the vehicle
  // for the following steps too. A victim attached to this very mob is left as the target.
  if (const ObjectRef vehicle = target.parent(); vehicle && vehicle != mob.object) target = vehicle;
  // A copy, since the punch may end this attack.
  ObjectRef(target).punch(fleshy_punch(mob.object, round_half_up(mob.def.damage)));
}

void MobAttacks::shoot() const {
  const MobDef& def = mob.def;
  const Vec3 target = mob.targets.target.pos();
  mob.movement.turn_toward(target);
  mob.movement.set_velocity(0);
  // Without a shoot_interval the mob only stands and faces its target. A failed draw leaves the
  // timer alone, so once the interval is over each step has a 60 in 100 chance of a shot.
  if (!def.shoot_interval || mob.timer <= *def.shoot_interval || mob.random.range(1, 100) > shoot_chance)
    return;

  mob.timer = 0;
  mob.looks.set_animation("shoot");
  mob.mob_sound(def.sounds.shoot_attack);
  launch_arrow(target.raised(-0.5) - mob.object.pos().raised(0.5));
}

// Starts the arrow at the middle of the body: a box from -1 to 0.75 puts it 0.125 below the mob's
// position. An entity that is no MobArrow flies at speed 1.
void MobAttacks::launch_arrow(Vec3 aim) const {
  const Aabb body = mob.looks.body();
  const ObjectRef launched =
      mob.objects.add_entity(mob.object.pos().raised((body.min.y + body.max.y) / 2), mob.def.arrow);
  double speed = 1;
  if (auto* arrow = launched.entity<MobArrow>()) {
    arrow->switch_ = 1;
    arrow->owner_id = cat(mob.object.id());
    speed = arrow->velocity;
  }
  // The length is taken before the offset is added, so the offset bends the flight upward. With an
  // aim 10 long, a speed of 5 and an offset of 1, the upward velocity grows by 0.5.
  launched.set_velocity(aim.raised(mob.def.shoot_offset) * (speed / aim.length()));
}

void MobAttacks::approach_and_explode(double gap, double dtime) {
  const MobDef& def = mob.def;
  const Vec3 target = mob.targets.target.pos();
  mob.movement.turn_toward(target);

  const bool in_reach = gap <= def.reach && mob.targets.line_of_sight(mob.object.pos(), target);
  // Lighting the fuse sets the timer to 0, so explosion_timer counts from here. Out of reach or
  // sight the fuse burns on unless allow_fuse_reset is set.
  if (!fuse_ && in_reach) {
    fuse_ = Fuse{};
    mob.timer = 0;
    mob.mob_sound(def.sounds.fuse);
  } else if (fuse_ && !in_reach && def.allow_fuse_reset) {
    put_out_fuse();
  }

  const bool waits = fuse_ && (def.stop_to_explode || gap < point_blank);
  mob.movement.go(waits ? 0 : def.run_velocity, mob.looks.running_clip());
  if (fuse_) burn_fuse(dtime);
}

// The timer is reset even when no fuse was burning, so ending any attack also restarts the wait
// for the next blow or shot.
void MobAttacks::put_out_fuse() {
  if (fuse_) mob.object.set_texture_mod("");
  fuse_.reset();
  mob.timer = 0;
}

void MobAttacks::burn_fuse(double dtime) {
  fuse_->blinktimer += dtime;
  if (fuse_->blinktimer > blink_interval) {
    // A new Fuse also starts the blink timer afresh, and only the brightness is carried over,
    // reversed.
    fuse_ = Fuse{.bright = !fuse_->bright};
    mob.object.set_texture_mod(fuse_->bright ? "^[brighten" : "");
  }
  // The step has advanced the attack clock already.
  if (mob.timer > mob.def.explosion_timer) explode();
}

// Water nearby or a protected place shrinks only the visible effect to a radius of 1. The harm is
// the same either way: without its own radius it reaches twice as far as the explosion, so 3 gives
// 6.
void MobAttacks::explode() const {
  const MobDef& def = mob.def;
  const Vec3 pos = mob.object.pos();
  const NodePos place = round_to_node(pos);
  const bool damped =
      mob.map.find_near(place, 1, mob.mobs.nodes.water) || mob.engine.protection.is_protected(place, "");

  // Place and damping are worked out before this, as the mob's object is gone afterwards.
  mob.object.remove();
  mob.engine.effects.play_sound(def.sounds.explode, {.pos = pos, .max_hear_distance = def.sounds.distance});
  mob.mobs.entity_physics(pos, def.explosion_damage_radius.value_or(2 * def.explosion_radius));
  mob.mobs.effect(
      pos,
      {.amount = 32, .texture = "bubble.png", .radius = damped ? 1 : def.explosion_radius, .gravity = 1});
}

}  // namespace loam
