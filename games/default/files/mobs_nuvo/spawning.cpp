/*
 * Makes mobs appear on suitable ground near players. spawn and spawn_specific turn a rule into a
 * periodic action on the rule's nodes, and each time it fires, try_spawn checks the place and adds
 * a mob. Settings can change a rule's chance and count, but they are read when the rule is
 * registered, and the action keeps its own copy of the result.
 */
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {
namespace {

/// No mob appears under a player's nose.
constexpr double player_clearance = 8;
// In thousandths of an hour, as a day has 24000: from 4:30 to 19:30.
constexpr double sunrise = 4500, sunset = 19500;

/// Gives whether there is such a setting.
bool override_from(const Settings& settings, SpawnRule& rule) {
  const auto text = settings.get(rule.name);
  if (!text) return false;
  // The text "5000,2" sets a chance of 5000 and a count of 2, while "5000" leaves the count alone.
  // A part that is no number keeps the rule's value.
  const auto parts = split(*text, ',');
  if (!parts.empty()) rule.chance = parse_number(parts[0]).value_or(rule.chance);
  if (parts.size() > 1) rule.active_object_count = parse_number(parts[1]).value_or(rule.active_object_count);
  return true;
}

bool is_day(const Clock& clock) {
  const double time = clock.time_of_day() * 24000;
  return time > sunrise && time < sunset;
}

}  // namespace

void Mobs::spawn(SpawnRule rule) {
  const double interval = rule.interval.value_or(settings.spawn_interval);
  spawn_specific(std::move(rule), interval);
}

void Mobs::spawn_specific(SpawnRule rule, double interval) {
  if (!settings.spawn) return;
  if (override_from(engine.settings, rule)) {
    // A chance of 0 switches the rule off. It has to be caught before the clamp below, which would
    // raise it to 1.
    if (rule.chance == 0) return log.warning("[mobs] ", rule.name, " has spawning disabled");
    log.action("[mobs] Chance setting for ", rule.name, " changed to ", rule.chance,
               " (total: ", rule.active_object_count, ")");
  }
  // A chance of 8000 with a multiplier of 0.5 becomes 4000. The upper bound of 2e9 keeps the
  // number within an int.
  builtin.register_abm({
      .label = cat(rule.name, " spawning"),
      .nodenames = rule.nodes,
      .neighbors = rule.neighbors,
      .interval = interval,
      .chance = static_cast<int>(std::clamp(rule.chance * settings.chance_multiplier, 1.0, 2e9)),
      .catch_up = false,
      .action = [this, rule](NodePos ground, Node node) { try_spawn(rule, ground, node); },
  });
}

// One sweep finds both the mobs of this name and whether a player is near.
MobCount Mobs::count_mobs(Vec3 pos, std::string_view name) const {
  MobCount count;
  for (ObjectRef object : objects.within(pos, settings.count_radius)) {
    if (object.is_player()) count.player_near = true;
    if (object.entity_name() == name) ++count.mobs;
  }
  return count;
}

void Mobs::try_spawn(const SpawnRule& rule, NodePos ground, Node node) {
  // Looked up at each firing and not at registration, so a rule may be added before its mob type.
  const EntityDef* type = objects.entity_type(rule.name);
  if (!type || !spawning_mobs.contains(rule.name)) return;
  // The hook vetoes the spawn by returning true.
  if (spawn_abm_check && spawn_abm_check(ground, node, rule.name)) return;

  const NodePos place = ground.above();
  if (is_crowded_or_lonely(rule, ground) || !suits(rule, place) ||
      !has_headroom(type->properties.collision_box, place) ||
      (!settings.spawn_protected && engine.protection.is_protected(place, ""))) {
    return;
  }
  const Vec3 pos = place.centre().raised(0.5);
  // The rule's callback runs when a mob was really added, as add_mob can return null.
  if (Mob* mob = add_mob(pos, rule.name); mob && rule.on_spawn) rule.on_spawn(*mob, pos);
}

// Too many objects, no player within the counting radius or enough mobs of the name each stop the
// spawn. With a count of 1, a mob appears while there is none.
bool Mobs::is_crowded_or_lonely(const SpawnRule& rule, NodePos ground) const {
  if (objects.count_around(ground) >= settings.max_objects) return true;
  const MobCount count = count_mobs(ground.centre(), rule.name);
  return !count.player_near || count.mobs >= rule.active_object_count;
}

bool Mobs::suits(const SpawnRule& rule, NodePos place) const {
  // An unset toggle allows any time; true asks for day and false for night.
  if (rule.day_toggle && *rule.day_toggle != is_day(engine.clock)) return false;
  if (place.y < rule.min_height || place.y > rule.max_height) return false;
  // A place whose light is unknown does not suit.
  const auto light = map.light(place);
  return light && *light >= rule.min_light && *light <= rule.max_light &&
         !is_player_within(place.centre(), player_clearance);
}

bool Mobs::has_headroom(const Aabb& body, NodePos place) const {
  // A body 2.5 high gives ceil(1.5) = 2, so the check reaches two nodes above the place. A body
  // 0.5 high would give 0 and is raised to 1.
  const int height = std::max(1, round_half_up(std::ceil(body.max.y - body.min.y - 1)));
  for (NodePos pos : Box{place, place.above(height)}) {
    if (node_ok(pos.centre()).walkable) return false;
  }
  return true;
}

}  // namespace loam
