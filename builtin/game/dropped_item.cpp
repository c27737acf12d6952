/*
 * Gives a loose stack its life as an entity. One record of rules is made at registration and
 * shared by reference with the entities the factory builds. A step ages the item, checks its own
 * cell for a reason to vanish, burn or drift, then looks at the ground to choose between moving
 * and resting. Changes of that choice go through settle(), and coming to rest is when an item
 * looks for neighbours to merge with. New contents pass through set_item(), so that looks and
 * collision box follow the count.
 */
#include "builtin/game/dropped_item.h"

#include <algorithm>
#include <cmath>

namespace loam {
namespace {

constexpr double default_time_to_live = 600;
constexpr double hop_speed = 2;
constexpr double merge_radius = 0.25;
constexpr double slowest_slide = 0.2;

/// 1 when the liquid runs towards the neighbour, -1 when it comes from there.
int flow_towards(const Engine& engine, Node here, NodePos neighbour_pos) {
  const Node neighbour = engine.map.get(neighbour_pos);
  if (!engine.types.def(neighbour).is_liquid()) return 0;

  // With 5 here and 3 next door the fall is 2 and the result 1. With 7 here and 0 there the fall
  // is 7, beyond the limit of 6, so the sign flips to -1.
  const int fall = here.param2 - neighbour.param2;
  const int downhill = (fall > 0) - (fall < 0);
  // Bytes that far apart differ in more than the level: one is a source, or is falling.
  return std::abs(fall) <= 6 ? downhill : -downhill;
}

Vec3 flow_at(const Engine& engine, NodePos pos, Node node) {
  if (!engine.types.def(node).groups.has("liquid")) return {};

  const auto along = [&](NodePos axis) {
    // Opposite sides are subtracted, so a drop on one and a rise on the other add up: 5 here
    // between 3 and 7 gives 1 - (-1) = 2. Equal pulls cancel out.
    return flow_towards(engine, node, pos + axis) - flow_towards(engine, node, pos - axis);
  };
  return NodePos{along({1, 0, 0}), 0, along({0, 0, 1})}.centre().normalized();
}

}  // namespace

void DroppedItem::register_type(Builtin& builtin) {
  const Engine& engine = builtin.engine;
  // The factory's copy of this pointer keeps the rules alive; the entities hold a bare reference
  // into them.
  const auto rules = std::make_shared<Rules>(Rules{
      .builtin = builtin,
      .time_to_live = engine.settings.number("item_entity_ttl").value_or(default_time_to_live),
      .gravity = builtin.gravity(),
      .lava = engine.types.node_set({"group:lava"}),
      .slippery = engine.types.node_set({"group:slippery"}),
  });
  const ObjectProperties properties{
      .hp_max = 1,
      .physical = true,
      .collide_with_objects = false,
      .collision_box = Aabb::cube(bare_half_size),
      .visual = Visual::item,
      .visual_size = {0.4, 0.4},
      .textures = {""},
      .is_visible = false,
  };
  builtin.register_entity(cat(':', type_name),
                          {properties, [rules] { return std::make_unique<DroppedItem>(*rules); }});
}

void DroppedItem::set_item(ItemStack stack) {
  stack_ = std::move(stack);
  if (stack_.empty()) return;

  // An eighth of a full stack has the cube root 0.5, hence size 0.25 and half height 0.1875; a
  // full one gets 0.3 and 0.225. The cap holds an oversized stack at 0.3.
  const double fullness = std::min(1.0, 1.0 * stack_.count() / stack_.stack_max());
  const double size = 0.2 + 0.1 * std::cbrt(fullness);
  half_height_ = 0.75 * size;
  object.change_properties([&](ObjectProperties& properties) {
    properties.is_visible = true;
    properties.wield_item = itemstring();
    properties.textures = {stack_.is_known() ? stack_.name() : "unknown"};
    properties.visual_size = {size, size};
    properties.collision_box = {{-size, -half_height_, -size}, {size, half_height_, size}};
    properties.selection_box = Aabb::cube(size);
    properties.automatic_rotate = pi * 0.5 * 0.15 / size;
  });
}

void DroppedItem::on_activate(std::string_view saved, double seconds_unloaded) {
  // Older worlds hold the bare item string.
  std::string item_string(saved);
  if (saved.starts_with("return")) {
    const Value record = deserialize(saved).value_or(Value{});
    item_string = record["itemstring"].text().value_or("");
    dropped_by = record["dropped_by"].text();
    // Time spent unloaded counts towards the lifetime, so an item can expire on its first step
    // back.
    if (record.is_table()) age = record["age"].number().value_or(0) + seconds_unloaded;
  }

  object.set_armor_groups({{"immortal", 1}, {"silent", 1}});
  object.set_velocity({0, hop_speed, 0});
  object.set_acceleration({0, -rules_.gravity, 0});
  set_item(rules_.builtin.engine.types.stack(item_string));
}

std::string DroppedItem::snapshot() const {
  return RecordText()
      .field("itemstring", itemstring())
      .field("age", age)
      .field("dropped_by", dropped_by)
      .text();
}

void DroppedItem::on_step(double dtime) {
  age += dtime;
  if (rules_.time_to_live > 0 && age > rules_.time_to_live) return vanish();

  const Engine& engine = rules_.builtin.engine;
  const Vec3 pos = object.pos();
  const NodePos cell = round_to_node(pos);
  const Node inside = engine.map.get(cell);
  // Ignore in a loaded cell is real content and ends the item; in an unloaded one the map is
  // merely absent, and the item waits.
  if (inside.is_ignore() && engine.map.is_loaded(cell)) return vanish();
  if (rules_.lava.contains(inside)) return burn();

  const NodeTraits& around = engine.types.traits(inside.id);
  const Vec3 velocity = object.velocity();
  // The flow replaces the horizontal speed and keeps the vertical one. The early return leaves the
  // moving and slippery states as they were.
  if (around.liquid_flowing) return object.set_velocity(flow_at(engine, cell, inside).raised(velocity.y));

  bool moving = (!around.walkable && !inside.is_ignore()) || velocity != Vec3{};
  bool slippery = false;
  // A full stack on a floor whose top is at 0.5 has its centre at 0.725; the probe at 0.45 then
  // lies within the floor's node.
  const Node under = engine.map.get(round_to_node(pos.raised(-half_height_ - 0.05)));
  if (const NodeTraits& ground = engine.types.traits(under.id); ground.registered && ground.walkable) {
    slippery = rules_.slippery.contains(under);
    if (slippery && std::max(std::abs(velocity.x), std::abs(velocity.z)) > slowest_slide) {
      // A group value of 4 gives 4 / 8 = 0.5, so a speed of 2 is braked by 1. Higher values brake
      // less.
      const double friction = 4.0 / (engine.types.def(under).group("slippery") + 4);
      object.set_acceleration({-velocity.x * friction, 0, -velocity.z * friction});
    } else if (velocity.y == 0) {
      // Reached on ordinary ground, or on slippery ground once the slide is down to 0.2 or less.
      moving = false;
    }
  }
  // Acting on changes alone spares a resting item the search for neighbours in every step.
  if (moving != moving_state_ || slippery != slippery_state_) settle(moving, slippery);
}

void DroppedItem::settle(bool moving, bool slippery) {
  moving_state_ = moving;
  slippery_state_ = slippery;
  if (moving) return object.set_acceleration({0, -rules_.gravity, 0});

  object.set_acceleration({});
  object.set_velocity({});
  merge_with_neighbours();
}

void DroppedItem::merge_with_neighbours() {
  if (stack_.empty() || stack_.free_space() <= 0) return;
  for (const ObjectRef& neighbour : rules_.builtin.engine.objects.within(object.pos(), merge_radius)) {
    auto* other = neighbour.entity<DroppedItem>();
    if (other && try_merge_with(*other) && stack_.free_space() <= 0) return;
  }
}

bool DroppedItem::try_merge_with(DroppedItem& other) {
  // Equal ages never merge: that keeps the drops of one dig apart, and an item from merging with itself.
  if (other.age == age || other.stack_.empty() || !stack_.stacks_with(other.stack_)) return false;
  // A merge takes the whole other stack or nothing; it never leaves a remainder behind.
  const int total = stack_.count() + other.stack_.count();
  if (total > stack_.stack_max()) return false;

  // Has to precede other.vanish(), which empties the count used here.
  object.move_to(other.object.pos().raised(0.15 * other.stack_.count() / stack_.stack_max()));
  age = 0;
  set_item(stack_.with_count(total));
  // This also empties the other stack, so a later attempt to merge with it is refused.
  other.vanish();
  return true;
}

bool DroppedItem::on_punch(const Punch& punch) {
  if (const Player player = punch.puncher.player()) {
    give_to(player);
  } else {
    vanish();
  }
  return true;
}

void DroppedItem::give_to(Player player) {
  // What did not fit becomes the new, smaller stack on the ground.
  set_item(player.inventory().add("main", stack_));
  if (stack_.empty()) object.remove();
}

void DroppedItem::vanish() {
  stack_ = {};
  object.remove();
}

void DroppedItem::burn() {
  // Read before the object is removed, because the smoke is added afterwards.
  const Vec3 pos = object.pos();
  rules_.builtin.engine.effects.play_sound("default_cool_lava", {.pos = pos, .max_hear_distance = 10});
  vanish();
  rules_.builtin.add_smoke_puff(pos);
}

}  // namespace loam
