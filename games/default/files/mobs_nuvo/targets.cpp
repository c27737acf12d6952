/*
 * Picks a mob's enemy. general_attack looks for prey unprompted and goes through do_attack, which
 * leaves a running fight alone. strike_back answers a punch through turn_on, which switches to the
 * new enemy at once, and then alarms the mobs around. All these paths end in turn_on, which sets
 * the target and the attack state together.
 */
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {

// The qualified name reaches the free function, which this member would otherwise hide.
bool MobTargets::line_of_sight(Vec3 from, Vec3 to) const { return loam::line_of_sight(mob.map, from, to); }

void MobTargets::do_attack(ObjectRef enemy) {
  if (mob.state != MobState::attack) turn_on(enemy);
}

void MobTargets::turn_on(ObjectRef enemy) {
  // Without this test a dying mob could return to the attack state, and a mob could become its own
  // target.
  if (enemy == mob.object || mob.state == MobState::die) return;
  target = enemy;
  mob.state = MobState::attack;
  if (mob.random.range(0, 100) < 90) mob.mob_sound(mob.def.sounds.war_cry);
}

ObjectRef MobTargets::nearest_in_sight(const std::function<bool(ObjectRef)>& wanted) const {
  const Vec3 pos = mob.object.pos();
  ObjectRef nearest;
  // One more than the view range, so that an object exactly at its edge still passes the
  // comparison below.
  double shortest = mob.def.view_range + 1;
  for (ObjectRef other : mob.objects.within(pos, mob.def.view_range)) {
    const double gap = distance(pos, other.pos());
    // A gap of 0 rules out the mob itself. The line of sight comes last, so it is traced just for
    // wanted objects nearer than the best so far.
    if (gap != 0 && gap < shortest && wanted(other) && line_of_sight(pos.raised(1), other.pos().raised(1))) {
      nearest = other;
      shortest = gap;
    }
  }
  return nearest;
}

bool MobTargets::hunts_players() const { return mob.def.attack_players && mob.type == MobKind::monster; }

// Saves the sweep over nearby objects when nothing could qualify. Mobs without a kind pass the
// tests in hunts() whatever the flags say, so the existence of such types is reason enough to
// look.
bool MobTargets::hunts_anything() const {
  const MobDef& def = mob.def;
  return hunts_players() || def.attack_animals || def.attack_monsters || def.attack_npcs ||
         mob.mobs.has_kindless_types();
}

bool MobTargets::hunts(ObjectRef other) const {
  const MobDef& def = mob.def;
  // An empty list restricts nothing.
  const auto is_listed = [&](std::string_view name) {
    return def.specific_attack.empty() || lists(def.specific_attack, name);
  };
  if (const Player player = other.player()) {
    return hunts_players() && !mob.mobs.is_invisible(player) && is_listed("player");
  }
  const Mob* prey = other.entity<Mob>();
  // Mobs of the same type do not hunt each other.
  if (!prey || &prey->mob_type == &mob.mob_type || !is_listed(prey->mob_type.name)) return false;
  return (prey->type != MobKind::animal || def.attack_animals) &&
         (prey->type != MobKind::monster || def.attack_monsters) &&
         (prey->type != MobKind::npc || def.attack_npcs);
}

void MobTargets::general_attack() {
  if (mob.passive || mob.state == MobState::attack || mob.environment.day_docile() || !hunts_anything())
    return;
  const ObjectRef prey = nearest_in_sight([this](ObjectRef other) { return hunts(other); });
  // A high attack_chance makes attacks rarer: with 95, a roll has to be 96 or more.
  if (prey && mob.random.range(1, 100) > mob.def.attack_chance) do_attack(prey);
}

void MobTargets::strike_back(ObjectRef hitter) {
  // A blast makes a mob punch itself, and a thrown egg may land after its thrower has left.
  if (!hitter || hitter == mob.object) return;
  // Only a player has a name, so a mob without an owner never strikes back at another mob.
  const Player player = hitter.player();
  if (mob.passive || mob.state == MobState::flop || mob.breeding.child || !mob.def.attack_players ||
      player.name() == mob.owner || mob.mobs.is_invisible(player)) {
    return;
  }
  // The mob turns first, so the alarm finds it attacking already and leaves its target alone.
  turn_on(hitter);
  raise_alarm(hitter);
}

void MobTargets::raise_alarm(ObjectRef hitter) const {
  const std::string name = hitter.player().name();
  for (ObjectRef near : mob.objects.within(hitter.pos(), mob.def.view_range)) {
    Mob* witness = near.entity<Mob>();
    if (!witness) continue;
    // Mobs owned by the hitter never join the group against their owner; the loyal ones attack the
    // mob that was hit.
    if (witness->owner == name) {
      if (witness->def.owner_loyal) witness->targets.do_attack(mob.object);
    } else if (witness->def.group_attack && &witness->mob_type == &mob.mob_type) {
      witness->targets.do_attack(hitter);
    }
  }
}

}  // namespace loam
