/*
 * Drives a mob through its life: activation, steps, passes, saving and removal. `on_step` does the
 * frequent work on every call and lets `run_pass` through once a second, or at each step during an
 * attack. A pass settles the surroundings first, then target, breeding and following, and only
 * then acts on `state`, which those may have changed. Many of these calls can remove the object or
 * kill the mob, so `object` and `state` are tested again along the way.
 */
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {
namespace {

constexpr double foot_node_interval = 0.25;
constexpr double pass_interval = 1;
constexpr double longest_attack_clock = 100;
/// A mob whose time is up lives a little longer while a player is this near.
constexpr double company_range = 15, reprieve = 20;

}  // namespace

// The type's own lifetime goes before the one in the settings.
Mob::Mob(Builtin& builtin, Mobs& mobs, const MobType& mob_type)
    : Services(builtin),
      mobs(mobs),
      mob_type(mob_type),
      lifetimer(def.lifetimer.value_or(mobs.settings.lifetime)) {}

void Mob::on_activate(std::string_view saved, double seconds_unloaded) {
  if (def.type == MobKind::monster && mobs.settings.peaceful) return object.remove();
  // Loaded before anything is shown, as the looks depend on the saved fields.
  if (const auto fields = deserialize(saved)) load(*fields);
  // It has left its drops already.
  if (state == MobState::die) return object.remove();

  looks.show();
  vitals.come_alive();
  movement.old_y = object.pos().y;
  movement.set_yaw(random.range(-180, 180) * pi / 180, 6);
  tag.update_tag();
  looks.set_animation("stand");

  // A handler that gives false is asked again at the next activation.
  if (def.on_spawn && !on_spawn_run_) on_spawn_run_ = def.on_spawn(*this);
  if (def.after_activate) def.after_activate(*this, saved, seconds_unloaded);
}

std::string Mob::save() {
  // The first save only sets the mark below; a wild mob that is saved again with the mark still
  // set is removed.
  if (state == MobState::die || (mobs.settings.remove_far && remove_ok_ && may_vanish())) {
    object.remove();
    return {};
  }
  remove_ok_ = true;
  // Target, leader and state are cleared before the snapshot, so that the mob wakes up standing
  // and without ties to others.
  targets.target = {};
  following.leader = {};
  state = MobState::stand;
  return snapshot();
}

bool Mob::may_vanish() const {
  return type != MobKind::npc && state != MobState::attack && !tamed && lifetimer < MobDef::everlasting;
}

void Mob::mob_expire(Vec3 pos, double seconds) {
  // With `remove_far` set, `save` does the removing and life does not run down here.
  if (mobs.settings.remove_far || !may_vanish()) return;
  lifetimer -= seconds;
  if (lifetimer > 0) return;
  if (!mobs.is_player_within(pos, company_range)) return object.remove();
  lifetimer = reprieve;
}

void Mob::on_step(double dtime) {
  const Vec3 pos = object.pos();
  // What is left over counts toward the next look, so that it comes four times a second at any step length.
  node_timer += dtime;
  // A step of 0.6 seconds holds two intervals: 0.1 stays on the timer and 0.5 is taken off the
  // lifetime, though the node is read once.
  if (has_reached(node_timer, foot_node_interval)) {
    const double looks_due = std::floor((node_timer + time_tolerance) / foot_node_interval);
    node_timer -= looks_due * foot_node_interval;
    environment.read_foot_node(pos);
    movement.brake_at_cliff();
    mob_expire(pos, looks_due * foot_node_interval);
  }
  movement.falling(pos);
  movement.continue_turn();

  // A pause stops the handler, the clock and the passes, but not falling or turning.
  if (!has_run_out(movement.pause_timer)) {
    movement.pause_timer -= dtime;
    return;
  }
  // The mob may have expired a few lines above, so the object is tested before the handler gets
  // it.
  if (def.do_custom && (!object || !def.do_custom(*this, dtime))) return;

  timer += dtime;
  if (state != MobState::attack) {
    if (!has_reached(timer, pass_interval)) return;
    timer = 0;
  }
  // Goes back to 1 and not to 0, so a long attack keeps a second on its clock.
  if (timer > longest_attack_clock) timer = 1;
  if (object && state != MobState::die) run_pass(pos, dtime);
}

void Mob::run_pass(Vec3 pos, double dtime) {
  if (random.one_in(100)) mob_sound(def.sounds.random);

  env_damage_timer_ += dtime;
  // An attack runs a pass at each step, so this timer keeps harm and grazing to about once a
  // second there.
  if (state != MobState::attack || env_damage_timer_ > pass_interval) {
    env_damage_timer_ = 0;
    if (environment.do_env_damage()) return;
    environment.replace(pos);
  }

  targets.general_attack();
  breeding.breed();
  following.follow_flop();
  do_states(dtime);
  // The state just run may have ended the mob, and the moves below need a living one.
  if (!object || state == MobState::die) return;
  movement.do_jump();
  wandering.do_runaway_from();
  wandering.do_stay_near();
}

void Mob::do_states(double dtime) {
  switch (state) {
    case MobState::stand:
      return wandering.stand();
    case MobState::walk:
      return wandering.walk();
    case MobState::runaway:
      return wandering.run_away();
    case MobState::attack:
      return attacks.attack(dtime);
    case MobState::flop:
    case MobState::die:
      return;
  }
}

bool Mob::on_punch(const Punch& punch) {
  vitals.take_punch(punch);
  return true;
}

void Mob::on_rightclick(Player clicker) {
  if (def.on_rightclick && state != MobState::die) def.on_rightclick(*this, clicker);
}

BlastAnswer Mob::on_blast(int damage) {
  if (def.on_blast) return def.on_blast(*this, damage);
  // The mob is the puncher of its own blast damage, which thus takes the same way as other
  // punches.
  object.punch(fleshy_punch(object, damage));
  return {};
}

void Mob::mob_sound(std::string_view name) const {
  if (name.empty()) return;
  effects.play_sound(
      name, {.pos = object.pos(), .max_hear_distance = def.sounds.distance, .object_id = object.id()});
}

void Mob::later(double seconds, std::function<void(Mob&)> call) const {
  // Keeps the handle and not `this`, because the mob may be destroyed during the delay; the lookup
  // then finds nothing and the call is dropped.
  builtin.after(seconds, [handle = object, call = std::move(call)] {
    if (Mob* mob = handle.entity<Mob>()) call(*mob);
  });
}

// The name may be empty: the child of a parent without an owner is tame but belongs to nobody.
void Mob::tame_for(std::string_view name) {
  tamed = true;
  owner = name;
}

}  // namespace loam
