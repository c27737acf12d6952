/*
 * Swaps a mob's name for its health and back: `show_health` sets the name aside in `nametag2`, and
 * `count_down` restores it once `htimer` is zero.
 */
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {
namespace {

std::string_view health_color(double health, double hp_max) {
  // For an `hp_max` of 10 the limits are 2, 5 and 7.
  const double quarter = hp_max / 4;
  if (health <= std::floor(quarter)) return "#FF0000";
  if (health <= std::floor(2 * quarter)) return "#FF6600";
  if (health <= std::floor(3 * quarter)) return "#FFFF00";
  return "#00FF00";
}

}  // namespace

MobNameTag::MobNameTag(Mob& mob) : MobPart(mob), nametag(mob.def.nametag) {}

void MobNameTag::rename(std::string_view name) {
  // Copied before the reset, because `count_down` passes a view into `nametag2` itself.
  nametag = name;
  nametag2.reset();
  update_tag();
}

void MobNameTag::show_health() {
  if (!mob.mobs.settings.health_text) return;
  // A repeated call must not save the health text as the name.
  if (!nametag2) nametag2 = nametag;
  nametag = cat("Health: ", mob.vitals.health, " / ", mob.def.hp_max);
  update_tag();
}

void MobNameTag::count_down() {
  if (htimer > 0) --htimer;
  if (htimer == 0 && nametag2) rename(*nametag2);
}

void MobNameTag::update_tag() const {
  mob.object.change_properties([this](ObjectProperties& shown) {
    shown.nametag = nametag;
    shown.nametag_color = health_color(mob.vitals.health, mob.def.hp_max);
  });
}

}  // namespace loam
