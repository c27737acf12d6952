/*
 * Ages children and lets adults mate, with the one counter `hornytimer` serving both. `breed` runs
 * once a pass: it takes a child toward `grow_up` and an adult through courtship and rest. `court`
 * pairs two ready mobs and leaves the birth to a delayed call, in which `give_birth` adds the
 * young one and `be_born` marks it.
 */
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {
namespace {

constexpr int childhood = 240;
constexpr int courtship = 40;
/// From readiness until the mob can become ready again.
constexpr int mating_cycle = 240;
constexpr double mating_range = 3;
constexpr double pregnancy_seconds = 5;

/// The type's name up to the first "_" after the module's, so that sheep of all colours mate.
std::string_view species(std::string_view name) { return name.substr(0, name.find('_', name.find(':'))); }

}  // namespace

void MobBreeding::breed() {
  if (child) {
    if (++hornytimer > childhood) grow_up();
    return;
  }
  // An adult's counter moves only while it is `horny`. One that mates is put at 41 and so rests
  // for 199 passes until 240 clears both fields.
  if (horny && ++hornytimer >= mating_cycle) {
    hornytimer = 0;
    horny = false;
  }
  if (is_courting()) court();
}

void MobBreeding::grow_up() {
  child = false;
  hornytimer = 0;
  // Comes after `child` is cleared, since coat and size are worked out from it.
  mob.looks.show();

  if (mob.def.on_grown) return mob.def.on_grown(mob);
  mob.object.set_velocity({0, mob.def.jump_height, 0});
}

bool MobBreeding::is_courting() const { return horny && hornytimer <= courtship; }

void MobBreeding::court() {
  const Vec3 pos = mob.object.pos();
  mob.mobs.effect(pos.raised(1),
                  {.amount = 8, .texture = "heart.png", .size = {3, 4}, .radius = 1, .gravity = 0.1});

  for (ObjectRef near : mob.objects.within(pos, mating_range)) {
    Mob* mate = near.entity<Mob>();
    if (!mate || mate == &mob || !mate->breeding.is_courting() ||
        species(mate->mob_type.name) != species(mob.mob_type.name)) {
      continue;
    }
    // Both go just past courtship, so that neither pairs again and the mate, when its own pass
    // comes, starts no second birth.
    hornytimer = mate->breeding.hornytimer = courtship + 1;
    // The young appears where the parent stood now, wherever it has gone since.
    return mob.later(pregnancy_seconds, [near, pos](Mob& parent) { parent.breeding.give_birth(near, pos); });
  }
}

void MobBreeding::give_birth(ObjectRef mate, Vec3 pos) const {
  if (!mob.def.on_breed) {
    mob.mobs.effect(pos, {.amount = 15, .texture = "heart.png", .size = {1, 2}, .gravity = 15, .glow = 5});
  } else if (!mob.def.on_breed(mob, mate)) {
    return;
  }

  Mob* young = mob.mobs.add_mob(pos, mob.mob_type.name);
  if (!young) return;
  young->breeding.be_born(mob.owner);
  // It takes after its parent only until its own coat is next shown.
  if (mob.def.child_texture.empty()) {
    young->object.change_properties([&](ObjectProperties& body) { body.textures = mob.looks.base_texture; });
  }
}

void MobBreeding::be_born(std::string_view owner) {
  child = true;
  mob.tame_for(owner);
  mob.looks.show();
}

}  // namespace loam
