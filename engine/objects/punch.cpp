// What a punch does to an object.
#include "engine/objects/scene.h"

namespace loam {
namespace {

int damage_of(const Punch& punch, const Object& victim) {
  if (!punch.tool || victim.armor_groups.has("immortal")) return 0;
  return punch_damage(victim.armor_groups, *punch.tool,
                      punch.time_from_last_punch.value_or(punch.tool->full_punch_interval));
}

/// Tells the game or the entity, and gives whether it has taken the punch upon itself.
bool is_spared(Object& victim, const Punch& punch, int damage) {
  Scene& scene = *victim.scene;
  if (victim.player) return scene.listener->on_punch_player(victim.handle().player(), punch, damage);
  const ModuleScope running(scene.log, scene.module_of(victim));
  return victim.entity && victim.entity->on_punch(punch);
}

}  // namespace

void ObjectRef::punch(const Punch& punch) const {
  const ObjectRef self = *this;
  Object* victim = Object::of(self);
  if (!victim || (victim->player && victim->hp == 0)) return;
  const int damage = damage_of(punch, *victim);
  if (!is_spared(*victim, punch, damage) && damage != 0) self.set_hp(self.hp() - damage);
}

}  // namespace loam
