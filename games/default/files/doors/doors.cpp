/*
 * Gives other modules a handle on doors and trapdoors, and holds the sound and ownership helpers
 * that both kinds share. The handle keeps a position and no state of its own.
 */
#include "games/default/files/doors/doors.h"

#include <cassert>

namespace loam {

bool DoorHandle::state() const {
  const std::string& name = doors_.map.name_at(pos);
  // A door counts as open when its state number is odd, while a trapdoor tells by the end of its
  // name.
  return doors_.registered_doors.contains(name) ? doors_.door_state(pos) % 2 != 0 : name.ends_with("_open");
}

bool DoorHandle::toggle(Player player) const {
  // The second call is made only if the first changed nothing.
  return doors_.door_toggle(pos, player) || doors_.trapdoor_toggle(pos, player);
}

Doors::Doors(Builtin& builtin, Default& default_, Creative& creative)
    : Services(builtin), default_(default_), creative_(creative) {
  register_types();
  register_old_names();
}

std::string Doors::full_name(std::string_view name) { return cat(contains(name, ":") ? "" : "doors:", name); }

std::optional<DoorHandle> Doors::get(NodePos pos) {
  const std::string& name = map.name_at(pos);
  if (!registered_doors.contains(name) && !registered_trapdoors.contains(name)) return std::nullopt;
  return DoorHandle(*this, pos);
}

void Doors::play_hinge(NodePos pos, bool opens) {
  const HingeSounds* hinge = map.def_at(pos).extension<HingeSounds>();
  assert(hinge && "every door and trapdoor is registered with its sounds");
  effects.play_sound(opens ? hinge->open : hinge->close,
                     {.pos = pos.centre(), .gain = 0.3, .max_hear_distance = 10});
}

void Doors::claim(NodePos pos, Player owner) {
  map.meta(pos).set("owner", owner.name());
  map.meta(pos).set("infotext", cat("Owned by ", owner.name()));
}

bool Doors::may_use(NodePos pos, Player player) {
  // Older worlds name the owner in another field.
  const MetaRef meta = map.meta(pos);
  // Moves the owner to the present field before access is decided. Blanking the old field makes
  // this happen once for each node.
  if (const std::string owner = meta.get("doors_owner"); !owner.empty()) {
    meta.set("owner", owner);
    meta.set("doors_owner", "");
  }
  return default_.can_interact_with_node(player, pos);
}

}  // namespace loam
