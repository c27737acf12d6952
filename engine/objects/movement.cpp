#include "engine/objects/movement.h"

#include <algorithm>

#include "engine/objects/scene.h"

namespace loam {
namespace {

/// On each axis, in nodes a second. It bounds the work of one move.
constexpr double top_speed = 1000;

Vec3 clamped(Vec3 v, double limit) {
  return {std::clamp(v.x, -limit, limit), std::clamp(v.y, -limit, limit), std::clamp(v.z, -limit, limit)};
}

}  // namespace

Slide move_object(Object& object, Vec3 acceleration, double dtime) {
  // Moving by the new velocity, and not by the mean, is what lets a thing that bobs in water come to rest.
  const Vec3 velocity = clamped(object.velocity + acceleration * dtime, top_speed);
  const Vec3 offset = velocity * dtime;
  const ObjectProperties& properties = *object.properties;
  Scene& scene = *object.scene;

  const Slide slide = properties.physical
                          ? scene.collider.move({object.pos, properties.collision_box, properties.step_height,
                                                 properties.barriers, &object.cells_seen},
                                                offset)
                          : Slide{object.pos + offset};
  object.velocity = slide.remainder_of(velocity);
  if (slide.pos != object.pos) scene.table.place(object, clamped(slide.pos, map_limit));
  return slide;
}

}  // namespace loam
