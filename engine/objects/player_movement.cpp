#include "engine/objects/player_movement.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/movement.h"
#include "engine/objects/player_vitals.h"
#include "engine/objects/scene.h"

namespace loam {
namespace {

// In nodes a second.
constexpr double walk_speed = 4;
constexpr double sneak_speed = 1.35;
constexpr double climb_speed = 3;
constexpr double swim_speed = 3;
constexpr double sink_speed = 1;
constexpr double fastest_fall = 60;
/// Lifts a player by 1.2 nodes under the standard gravity.
constexpr double jump_speed = 4.9;

/// The change of speed, each second, that ground of "slippery" 1 allows.
constexpr double slippery_grip = 12;
/// Each point of a liquid's viscosity takes about this share of a swimmer's speed.
constexpr double drag_per_viscosity = 0.2;
/// Every node of a fall beyond these costs one hit point.
constexpr double harmless_fall = 3;

/// The nodes that decide how a player moves.
struct Footing {
  const NodeDef& at_feet;
  const NodeDef& ground;

  int group(std::string_view name) const {
    const int rating = at_feet.group(name);
    return rating != 0 ? rating : ground.group(name);
  }
};

/// The node under the middle of the feet, or at an edge the one under a corner.
const NodeDef& ground_under(const Object& player) {
  const Map& map = player.scene->map;
  const Aabb& box = player.properties->collision_box;
  const double y = box.min.y - 0.05;
  for (Vec3 point : {Vec3{0, y, 0}, Vec3{box.min.x, y, box.min.z}, Vec3{box.min.x, y, box.max.z},
                     Vec3{box.max.x, y, box.min.z}, Vec3{box.max.x, y, box.max.z}}) {
    const NodeDef& def = map.def_at(round_to_node(player.pos + point));
    if (def.walkable) return def;
  }
  return player.scene->types.def(ContentId::air);
}

Footing footing_of(const Object& player) {
  const Scene& scene = *player.scene;
  return {scene.map.def_at(round_to_node(player.pos.raised(0.01))),
          player.player->on_ground ? ground_under(player) : scene.types.def(ContentId::air)};
}

double drag(const NodeDef& liquid) { return 1 + drag_per_viscosity * liquid.liquid.viscosity; }

Vec3 wished_velocity(const Object& player, const Controls& keys, const Footing& footing) {
  if (!keys.walking()) return {};
  const Vec3 ahead = yaw_to_dir(player.yaw);
  const Vec3 right{ahead.z, 0, -ahead.x};
  double speed = (keys.sneak ? sneak_speed : walk_speed) * player.player->movement_factors.speed;
  speed *= std::max(0.0, 1 + footing.group("speed") / 100.0);
  if (footing.at_feet.is_liquid()) speed /= drag(footing.at_feet);
  return (ahead * (keys.up - keys.down) + right * (keys.right - keys.left)).normalized() * speed;
}

void walk(Object& player, const Controls& keys, const Footing& footing, double dtime) {
  PlayerState& state = *player.player;
  if (state.on_ground || footing.at_feet.is_liquid() || footing.at_feet.climbable) {
    state.slipperiness = footing.ground.group("slippery");
  }
  Vec3 level = wished_velocity(player, keys, footing);
  if (state.slipperiness > 0) {
    const Vec3 present{player.velocity.x, 0, player.velocity.z};
    const double most = slippery_grip / state.slipperiness * dtime;
    if (distance(level, present) > most) level = present + (level - present).normalized() * most;
  }
  player.velocity = level.raised(player.velocity.y);
}

/// Gives up each part of the velocity that would leave nothing under the feet.
void hold_at_edges(Object& player, double dtime) {
  const ObjectProperties& properties = *player.properties;
  Aabb below = properties.collision_box.moved(player.pos);
  below.max.y = below.min.y;
  below.min.y -= properties.step_height;
  const auto would_fall = [&](double x, double z) {
    return player.scene->collider.is_free(below.moved(Vec3{x, 0, z} * dtime));
  };
  Vec3& velocity = player.velocity;
  if (would_fall(velocity.x, 0)) velocity.x = 0;
  if (would_fall(velocity.x, velocity.z)) velocity.z = 0;
}

/// Sets the vertical velocity, and gives whether gravity has a say in it.
bool rise_or_sink(Object& player, const Controls& keys, const Footing& footing) {
  const MovementFactors& factors = player.player->movement_factors;
  double& upward = player.velocity.y;
  if (footing.at_feet.climbable) {
    upward = (keys.jump - keys.sneak) * climb_speed * factors.speed;
    return false;
  }
  if (footing.at_feet.is_liquid()) {
    const int stroke = keys.jump - keys.sneak;
    upward = stroke != 0 ? stroke * swim_speed * factors.speed : -sink_speed * factors.gravity;
    upward /= drag(footing.at_feet);
    return false;
  }
  if (keys.jump && player.player->on_ground && upward == 0 && footing.group("disable_jump") == 0) {
    upward = jump_speed * factors.jump;
  }
  upward = std::max(upward, -fastest_fall);
  return true;
}

/// `height` is the fall that would give the same speed under the standard gravity.
void land(Object& player, double height) {
  constexpr double rounding = 1e-6;
  // Written so that a height that is not a number, as an absurd gravity can make it, hurts nobody.
  if (!(height > harmless_fall)) return;
  const Footing footing = footing_of(player);
  if (footing.at_feet.is_liquid()) return;
  const double share = 1 + footing.group("fall_damage_add_percent") / 100.0;
  const double damage = (height - harmless_fall) * share + rounding;
  constexpr double deadliest = 1e6;
  hurt_player(player, static_cast<int>(std::min(damage, deadliest)));
}

}  // namespace

void move_player(Object& player, double gravity, double dtime) {
  PlayerState& state = *player.player;
  const Controls keys = player.hp > 0 ? state.controls : Controls();
  // The game may have set the player down somewhere else since the last step.
  if (keys.jump || keys.sneak) {
    Aabb soles = player.properties->collision_box.moved(player.pos);
    soles.max.y = soles.min.y;
    soles.min.y -= 0.001;
    state.on_ground = player.velocity.y <= 0 && !player.scene->collider.is_free(soles);
  }
  const Footing footing = footing_of(player);
  walk(player, keys, footing, dtime);
  const double pull = rise_or_sink(player, keys, footing) ? gravity * state.movement_factors.gravity : 0;
  if (keys.sneak && state.on_ground && player.velocity.y == 0) hold_at_edges(player, dtime);

  const double start_height = player.pos.y;
  const double upward = player.velocity.y;
  // Half of the pull comes before the move and half after, so that a jump is as high at any step length.
  const Slide slide = move_object(player, {0, -pull / 2, 0}, dtime);
  if (!slide.stopped_y) player.velocity.y -= pull / 2 * dtime;
  state.on_ground = slide.stopped_y && upward - pull * dtime / 2 < 0;
  if (state.on_ground)
    land(player, (upward * upward / 2 + pull * (start_height - player.pos.y)) / standard_gravity);
}

}  // namespace loam
