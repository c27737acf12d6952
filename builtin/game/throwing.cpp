/*
 * Throws an entity, or an item shown as one, and follows it until it hits something. `item_throw`
 * creates the object and replaces its step with a `Flight`, which looks for a blocking node or a
 * target, calls `on_impact` and removes the object. `set_up_throwing` must have run before an item
 * without an entity type of its own can be thrown.
 */
#include "builtin/game/builtin.h"
#include "engine/objects/sight_line.h"

namespace loam {
namespace {

constexpr std::string_view thrown_item_type = "__builtin:throwing_item";
constexpr double launch_height = 1.5;
constexpr double longest_flight = 20;
constexpr double look_ahead = 3;
constexpr double hit_radius = 1.5;

/// Shows an item that has no entity type of its own in flight. It never outlives an unload.
class ThrownItem : public Entity {
 public:
  void on_activate(std::string_view saved, double) override {
    // Getting back the text that `snapshot` wrote means the object was saved and loaded again, so
    // it goes at once.
    if (saved == snapshot()) object.remove();
  }
  std::string snapshot() const override { return "expired"; }
};

/// The step of any thrown object, in place of its own.
struct Flight {
  void operator()(double dtime) {
    throw_timer += dtime;
    Vec3 pos = object.pos();
    if (throw_timer > longest_flight || !is_valid_pos(pos)) return object.remove();

    const Vec3 heading = object.velocity().normalized();
    const std::optional<NodePos> obstacle = first_blocking_node(engine.map, pos, pos + heading * look_ahead);
    if (obstacle) {
      // Steps back from the node's centre along the path: flying along +x towards a centre at x =
      // 10 gives x = 8.5. The search for targets below is made around this point.
      pos = obstacle->centre() - heading * hit_radius;
      object.set_pos(pos);
    }

    const ObjectRef hit = last_target_near(pos);
    if (!hit && !obstacle) return;
    // `hit` is null when only a node was met. The thrower is looked up by name at this moment, as
    // the player may have left during the flight.
    if (on_impact) on_impact({engine.objects.player(thrower), pos, throw_direction, hit});
    object.remove();
  }

  // Skips the thrower and entities of the object's own type, itself included. When several fit,
  // the last one listed wins, which need not be the nearest.
  ObjectRef last_target_near(Vec3 pos) const {
    ObjectRef target;
    for (const ObjectRef& other : engine.objects.within(pos, hit_radius)) {
      const bool is_target = other.is_player()
                                 ? other.player().name() != thrower
                                 : other.entity() && other.entity_name() != object.entity_name();
      if (is_target) target = other;
    }
    return target;
  }

  Engine& engine;
  ObjectRef object;
  std::string thrower;
  Vec3 throw_direction;
  std::function<void(const Impact&)> on_impact;
  double throw_timer = 0;
};

}  // namespace

void Impact::strike(int damage) const {
  hit.punch({
      .puncher = thrower,
      .time_from_last_punch = 1,
      .tool = ToolCapabilities{.full_punch_interval = 1, .damage_groups = {{"fleshy", damage}}},
      .dir = dir,
  });
}

void Builtin::set_up_throwing() {
  register_entity<ThrownItem>(cat(':', thrown_item_type), {
                                                              .collision_box = {},
                                                              .visual = Visual::item,
                                                              .visual_size = {0.4, 0.4},
                                                              .textures = {""},
                                                              .is_visible = false,
                                                          });
}

ObjectRef Builtin::item_throw(std::string_view name, Player thrower, Throw launch) {
  if (!thrower || !is_valid_pos(thrower.pos())) return {};

  const bool shows_item = !engine.objects.entity_type(name);
  if (shows_item && !engine.types.find(name)) return {};
  const ObjectRef object =
      engine.objects.add_entity(thrower.pos().raised(launch_height), shows_item ? thrown_item_type : name);
  if (!object) return {};

  const Vec3 look = thrower.look_dir();
  object.override_step(Flight{engine, object, thrower.name(), look, std::move(launch.on_impact)});
  object.change_properties([&](ObjectProperties& properties) {
    properties.is_visible = true;
    if (shows_item) properties.textures = {std::string(name)};
  });
  object.set_velocity(look * launch.speed);
  // `acceleration` acts only sideways, along the look. With look (0.6, 0.8, 0), speed 20 and
  // acceleration -3, the velocity is (12, 16, 0) and the acceleration is (-1.8, -gravity, 0).
  object.set_acceleration({look.x * launch.acceleration, -gravity(), look.z * launch.acceleration});
  return object;
}

}  // namespace loam
