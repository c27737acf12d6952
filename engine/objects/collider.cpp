#include "engine/objects/collider.h"

#include <algorithm>
#include <cmath>

namespace loam {
namespace {

using Axis = double Vec3::*;

/// Boxes that overlap by less than this merely touch.
constexpr double tolerance = 1e-7;
/// A longer move is made in pieces, so that few nodes are looked at and a slanting way stays straight.
constexpr double longest_piece = 1;
/// How far a body is shifted to get it out of a node; less downward, lest it drop through a floor.
constexpr double farthest_way_out = 1;
constexpr double farthest_way_down = 0.25;

bool overlap_on(Axis axis, const Aabb& a, const Aabb& b) {
  return a.min.*axis < b.max.*axis - tolerance && a.max.*axis > b.min.*axis + tolerance;
}

bool overlap(const Aabb& a, const Aabb& b) {
  return overlap_on(&Vec3::y, a, b) && overlap_on(&Vec3::x, a, b) && overlap_on(&Vec3::z, a, b);
}

Aabb swept(const Aabb& box, Vec3 offset) {
  return {box.min + Vec3{std::min(offset.x, 0.0), std::min(offset.y, 0.0), std::min(offset.z, 0.0)},
          box.max + Vec3{std::max(offset.x, 0.0), std::max(offset.y, 0.0), std::max(offset.z, 0.0)}};
}

/// Moves along one axis up to the first obstacle, and gives whether there was one. The place of a stop is
/// worked out from the obstacle's face alone, so a body that lies against it keeps exactly the same
/// coordinate.
template <Axis along, Axis across, Axis other>
bool advance(Vec3& pos, const Aabb& shape, double length, const std::vector<Aabb>& obstacles) {
  if (length == 0) return false;
  const Aabb box = shape.moved(pos);
  const double start = pos.*along;
  const double sign = length > 0 ? 1 : -1;
  double end = start + length;
  bool stopped = false;
  for (const Aabb& obstacle : obstacles) {
    if (!overlap_on(across, box, obstacle) || !overlap_on(other, box, obstacle)) continue;
    double stop =
        length > 0 ? obstacle.min.*along - shape.max.*along : obstacle.max.*along - shape.min.*along;
    if ((stop - start) * sign < -tolerance) {
      // It is behind the body, or the body is buried in it: then it may walk out, but it does not sink.
      const bool holds_feet = obstacle.min.y <= box.min.y + tolerance && overlap_on(along, box, obstacle);
      if (along != &Vec3::y || length > 0 || !holds_feet) continue;
      stop = start;
    }
    if ((end - stop) * sign > 0) {
      end = stop;
      stopped = true;
    }
  }
  pos.*along = end;
  return stopped;
}

/// The shifts along the axis that would clear one of the obstacles that the box is in, and no shift at all.
std::vector<double> shifts_on(Axis axis, const Aabb& box, const std::vector<Aabb>& obstacles) {
  const double lowest = axis == &Vec3::y ? -farthest_way_down : -farthest_way_out;
  std::vector<double> shifts{0};
  for (const Aabb& obstacle : obstacles) {
    if (!overlap(box, obstacle)) continue;
    for (double shift : {obstacle.max.*axis - box.min.*axis, obstacle.min.*axis - box.max.*axis}) {
      const bool is_new = std::find(shifts.begin(), shifts.end(), shift) == shifts.end();
      if (is_new && shift >= lowest && shift <= farthest_way_out + tolerance) shifts.push_back(shift);
    }
  }
  return shifts;
}

double level_distance_squared(Vec3 a, Vec3 b) { return Vec3{a.x - b.x, 0, a.z - b.z}.length_squared(); }

}  // namespace

Slide Collider::move(Body body, Vec3 offset) {
  if (offset.x == 0 && offset.z == 0 && offset.y < 0 && rests_on_cube(body)) {
    return {.pos = body.pos, .stopped_y = true};
  }
  Slide whole{body.pos};
  while (offset != Vec3{}) {
    const double length = std::max({std::abs(offset.x), std::abs(offset.y), std::abs(offset.z)});
    const Vec3 piece = length > longest_piece ? offset * (longest_piece / length) : offset;
    const Slide part = move_a_little(body, piece);
    body.pos = part.pos;
    whole = {part.pos, whole.stopped_x || part.stopped_x, whole.stopped_y || part.stopped_y,
             whole.stopped_z || part.stopped_z};
    offset = part.remainder_of(offset - piece);
  }
  return whole;
}

bool Collider::is_free(const Aabb& box) {
  land_.gather(box, obstacles_);
  return !hits_obstacle(box);
}

bool Collider::rests_on_cube(const Body& body) const {
  const Vec3 sole = body.pos + Vec3{(body.box.min.x + body.box.max.x) / 2, body.box.min.y,
                                    (body.box.min.z + body.box.max.z) / 2};
  const NodePos ground = round_to_node(sole.raised(-0.5));
  return body.pos.y == ground.y + 0.5 - body.box.min.y && land_.is_solid_cube(ground, body.seen);
}

Slide Collider::move_a_little(Body body, Vec3 offset) {
  land_.gather(swept(body.box.moved(body.pos), offset), obstacles_, body.seen);
  if (hits_obstacle(body.box.moved(body.pos))) {
    body.pos += way_out(body.box.moved(body.pos));
    land_.gather(swept(body.box.moved(body.pos), offset), obstacles_);
  }
  const Slide plain = slide(body, offset);
  const bool on_ground = plain.stopped_y && offset.y < 0;
  if (!on_ground || body.step_height <= 0 || !(plain.stopped_x || plain.stopped_z)) return plain;

  body.pos.y = plain.pos.y;
  const Slide stepped = step_up(body, {offset.x, 0, offset.z});
  const bool got_further =
      level_distance_squared(stepped.pos, plain.pos) > tolerance * tolerance &&
      level_distance_squared(stepped.pos, body.pos) > level_distance_squared(plain.pos, body.pos);
  return got_further && !would_stand_on_barrier(body, stepped.pos) ? stepped : plain;
}

bool Collider::would_stand_on_barrier(const Body& body, Vec3 pos) const {
  if (!body.barriers) return false;
  const Aabb box = body.box.moved(pos);
  const double sole = box.min.y - tolerance;
  return land_.holds_any({round_to_node({box.min.x + tolerance, sole, box.min.z + tolerance}),
                          round_to_node({box.max.x - tolerance, sole, box.max.z - tolerance})},
                         *body.barriers);
}

Slide Collider::slide(const Body& body, Vec3 offset) const {
  Slide result{body.pos};
  result.stopped_y = advance<&Vec3::y, &Vec3::x, &Vec3::z>(result.pos, body.box, offset.y, obstacles_);
  result.stopped_x = advance<&Vec3::x, &Vec3::y, &Vec3::z>(result.pos, body.box, offset.x, obstacles_);
  result.stopped_z = advance<&Vec3::z, &Vec3::y, &Vec3::x>(result.pos, body.box, offset.z, obstacles_);
  return result;
}

/// Up by the step height, across, and down again. It rises no higher than the ceilings on its way allow, so
/// that it fits through a doorway with a threshold.
Slide Collider::step_up(const Body& body, Vec3 offset) {
  const Aabb across = swept(body.box, offset);
  land_.gather(swept(across.moved(body.pos), {0, body.step_height, 0}), obstacles_);
  Body raised = body;
  advance<&Vec3::y, &Vec3::x, &Vec3::z>(raised.pos, across, body.step_height, obstacles_);
  Slide result = slide(raised, offset);
  advance<&Vec3::y, &Vec3::x, &Vec3::z>(result.pos, body.box, body.pos.y - raised.pos.y, obstacles_);
  result.stopped_y = true;
  return result;
}

/// The shortest shift that frees the box, upward among equals; none when it is buried.
Vec3 Collider::way_out(const Aabb& box) {
  const Aabb around = Aabb::cube(farthest_way_out);
  land_.gather({box.min + around.min, box.max + around.max}, obstacles_);
  const std::vector<double> xs = shifts_on(&Vec3::x, box, obstacles_);
  const std::vector<double> ys = shifts_on(&Vec3::y, box, obstacles_);
  const std::vector<double> zs = shifts_on(&Vec3::z, box, obstacles_);
  std::optional<Vec3> best;
  for (double x : xs) {
    for (double z : zs) {
      for (double y : ys) {
        const Vec3 shift{x, y, z};
        const bool shorter = !best || shift.length_squared() < best->length_squared() - tolerance;
        if (shorter && !hits_obstacle(box.moved(shift))) best = shift;
      }
    }
  }
  return best.value_or(Vec3{});
}

bool Collider::hits_obstacle(const Aabb& box) const {
  return std::any_of(obstacles_.begin(), obstacles_.end(),
                     [&](const Aabb& obstacle) { return overlap(box, obstacle); });
}

}  // namespace loam
