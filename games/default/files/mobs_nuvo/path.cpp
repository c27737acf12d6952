/*
 * Leads a chasing mob around obstacles. Each pass, smart_mobs updates the stuck timer and
 * needs_search compares what the mob sees with the pass before. search then stores a way with its
 * goal first, and next_waypoint takes reached points off the back. If no way is found, a mob that
 * may dig and build changes the terrain instead. following_ can be cleared while way_ still holds
 * points, so a way counts as followed only when both are set.
 */
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {
namespace {

constexpr double headway = 0.5;
/// Seconds without headway before a search: without a way, on a way, and after a search has failed.
constexpr double stuck_time = 3, stuck_time_on_way = 10, retry_time = 2;
constexpr int search_distance = 16;
constexpr int fearless_drop = 6;
constexpr std::size_t longest_way = 50;
constexpr double waypoint_reach = 0.6;

double city_blocks(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) + std::abs(a.z - b.z); }

}  // namespace

// way_ must hold a value here, which is_following() tells.
std::optional<Vec3> MobPath::next_waypoint(double target_distance) {
  if (way_->empty() || way_->size() > longest_way || target_distance < mob.def.reach) {
    following_ = false;
    return {};
  }
  const Vec3 waypoint = way_->back().centre();
  // A reached point is still returned in this pass; the one after it comes up in the next.
  if (city_blocks(waypoint, mob.object.pos()) < waypoint_reach) way_->pop_back();
  return waypoint;
}

void MobPath::arrive() {
  stuck_timer_ = 0;
  following_ = false;
}

void MobPath::smart_mobs(double dtime) {
  const Vec3 pos = mob.object.pos();
  const Vec3 target = mob.targets.target.pos();
  // No mob makes that much headway in one step, so it is measured over as many as it takes.
  if (city_blocks(lastpos_, pos) < headway) {
    stuck_timer_ += dtime;
  } else {
    stuck_timer_ = 0;
    lastpos_ = pos;
  }
  if (needs_search(pos, target)) search(pos, target);
}

bool MobPath::needs_search(Vec3 pos, Vec3 target) {
  const bool sees = line_of_sight(mob.map, pos.raised(0.5), target.raised(1.5));
  const bool saw = std::exchange(saw_target_, sees);
  bool needed = saw && !sees;
  if (sees && !saw) stop_following_soon();

  // A mob on a way gets 10 seconds without headway before a new search, any other 3.
  if (stuck_timer_ > (following_ ? stuck_time_on_way : stuck_time)) {
    needed = true;
    stuck_timer_ = 0;
    if (sees) stop_following_soon();
  }

  // A change of level overrides the other reasons. With a stepheight of 1.1, a target that goes
  // from 1 to 2 nodes above the mob forces a search, and one that comes back to 1 calls off a
  // search in that pass, even for a stuck mob.
  const bool level = std::abs(target.y - pos.y) <= mob.movement.stepheight;
  return std::exchange(was_level_, level) == level ? needed : !level;
}

// The mob keeps to its way for one more second before it heads straight for the target again.
void MobPath::stop_following_soon() const {
  mob.later(1, [](Mob& chaser) { chaser.path.following_ = false; });
}

void MobPath::search(Vec3 pos, Vec3 target) {
  const MobDef& def = mob.def;
  NodePos start = round_to_node(pos);
  // A mob in mid-air starts from the node above the first blocking one, looked for up to four
  // nodes down; if there is none, from where it is.
  if (const auto ground = first_blocking_node(mob.map, start.centre(), start.below(4).centre())) {
    start = ground->above();
  }
  const NodePos goal = round_to_node(target);
  way_ = find_path(mob.map, start, goal,
                   {.search_distance = search_distance,
                    .max_jump = static_cast<int>(mob.movement.stepheight),
                    .max_drop = def.fear_height == 0 ? fearless_drop : def.fear_height,
                    .barriers = &mob.mobs.nodes.fences});
  // Turning on the same target again puts the mob back into the attack state, whether or not a way
  // was found.
  mob.targets.turn_on(mob.targets.target);

  following_ = way_.has_value();
  if (way_) {
    std::ranges::reverse(*way_);
    mob.mob_sound(def.sounds.war_cry);
    return mob.movement.set_velocity(mob.movement.walk_velocity);
  }
  // Sets the timer to 3 - 2 = 1, so a mob that stays stuck searches again after about 2 seconds
  // instead of 3.
  stuck_timer_ = stuck_time - retry_time;
  if (def.pathfinding != Pathfinding::dig_and_build || !mob.mobs.settings.griefing) return;
  if (start.y < goal.y) return build_up(start);
  dig_door(start);
}

// Fills the mob's own place, clears the node over its head and lifts it two nodes. With a body top
// of 0.8, the node dug is ceil(0.8) + 1 = 2 above the place.
void MobPath::build_up(NodePos place) const {
  const NodeDef& around = mob.types.def(mob.environment.standing_in);
  if (!mob.engine.protection.is_protected(place, "") &&
      (around.buildable_to || around.groups.lists("liquid"))) {
    mob.map.set(place, Node{mob.mobs.fallback_node});
  }
  dig(place.centre().raised(std::ceil(mob.looks.body().max.y) + 1));
  mob.object.set_pos(place.above(2).centre());
}

// Opens a gap two nodes high in the direction the mob faces.
void MobPath::dig_door(NodePos place) const {
  const Vec3 ahead = place.centre() + mob.movement.heading();
  dig(ahead);
  dig(ahead.raised(1));
}

void MobPath::dig(Vec3 pos) const {
  const NodePos place = round_to_node(pos);
  const NodeDef& node = mob.mobs.node_ok(pos, ContentId::air);
  if (node.id == ContentId::air || node.id == ContentId::ignore || node.groups.lists("level") ||
      node.groups.lists("unbreakable") || node.groups.lists("liquid") ||
      mob.engine.protection.is_protected(place, "")) {
    return;
  }
  mob.map.remove(place);
  mob.builtin.spawn_item(pos, node.name);
}

}  // namespace loam
