/*
 * Turns stacks into dropped item entities, for players, for other droppers and for whatever an
 * inventory has no room for. Drops go through the replaceable item_drop function, which
 * set_up_dropping() points at drop(). The spawn_item() overloads end in one place, where the
 * entity is created and then given its stack.
 */
#include "builtin/game/builtin.h"
#include "builtin/game/dropped_item.h"

namespace loam {
namespace {

constexpr double hand_height = 1.2;
constexpr double toss_speed = 4;
constexpr double toss_lift = 2;

}  // namespace

void Builtin::set_up_dropping() {
  item_drop = [this](const ItemStack& stack, const ObjectRef& dropper, Vec3 pos) {
    return drop(stack, dropper, pos);
  };
}

NewWielded Builtin::drop(const ItemStack& stack, ObjectRef dropper, Vec3 pos) {
  if (!is_valid_pos(pos)) return std::nullopt;

  const Player player = dropper.player();
  // An empty stack or a failed spawn gives a null handle. The result is then nullopt, which tells
  // the caller that nothing was dropped.
  const ObjectRef item = spawn_item(player ? pos.raised(hand_height) : pos, stack);
  if (!item) return std::nullopt;

  if (player) {
    // The toss adds to the player's own motion: standing still and looking level gives 4 forwards
    // and 2 upwards.
    item.set_velocity((player.velocity() + player.look_dir() * toss_speed).raised(toss_lift));
    item.entity<DroppedItem>()->dropped_by = player.name();
  } else {
    Random& random = engine.random;
    item.set_velocity(NodePos{random.range(-2, 2), random.range(2, 4), random.range(-2, 2)}.centre());
  }
  return ItemStack{};
}

ObjectRef Builtin::spawn_item(Vec3 pos, const ItemStack& stack) {
  if (stack.empty()) return {};
  const ObjectRef object = engine.objects.add_entity(pos, DroppedItem::type_name);
  // The entity starts invisible and takes its look and size from this call.
  if (auto* item = object.entity<DroppedItem>()) item->set_item(stack);
  return object;
}

ObjectRef Builtin::spawn_item(Vec3 pos, std::string_view item_string) {
  return spawn_item(pos, engine.types.stack(item_string));
}

void Builtin::drop_list(const Inventory& inventory, std::string_view list, ObjectRef dropper, Vec3 pos) {
  for (int slot = 0; slot < inventory.size(list); ++slot) {
    const ItemStack stack = inventory.stack(list, slot);
    if (stack.empty()) continue;
    // A slot is rewritten only when the drop reports a new stack; on nullopt it keeps what it had.
    if (auto rest = item_drop(stack, dropper, pos)) inventory.set_stack(list, slot, std::move(*rest));
  }
}

void Builtin::give_or_drop(Player player, const ItemStack& stack, std::optional<Vec3> pos) {
  // add() returns what did not fit. If all of it fitted, the rest is empty and spawn_item() makes
  // no entity.
  spawn_item(pos.value_or(player.pos()), player.inventory().add("main", stack));
}

void Builtin::give_or_drop(Player player, std::string_view item_string, std::optional<Vec3> pos) {
  give_or_drop(player, engine.types.stack(item_string), pos);
}

void Builtin::add_smoke_puff(Vec3 pos) {
  engine.effects.add_particles({
      .amount = 3,
      .time = 0.1,
      .pos = {pos + Vec3{-0.1, 0.1, -0.1}, pos + Vec3{0.1, 0.2, 0.1}},
      .velocity = {{0, 2.5, 0}},
      .acceleration = {{-0.15, -0.02, -0.15}, {0.15, -0.01, 0.15}},
      .life = {4, 6},
      .size = {2, 4},
      .texture = "item_smoke.png",
  });
}

}  // namespace loam
