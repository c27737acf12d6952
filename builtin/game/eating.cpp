/*
 * Builds the use handlers for food and carries out a meal. A handler from item_eat() shows the
 * chewing, then calls the replaceable do_item_eat, which leads to eat(). There the callbacks may
 * take over; otherwise one item is used up, the replacement handed out and the health changed.
 */
#include "builtin/game/builtin.h"

namespace loam {
namespace {

constexpr double mouth_height = 1.3;

void chew(Effects& effects, const Use& use) {
  const Vec3 mouth = use.user.pos().raised(mouth_height);
  const Vec3 look = use.user.look_dir();
  effects.add_particles({
      .amount = 20,
      .time = 0.1,
      .pos = {mouth},
      .velocity = {{look.x - 1, 2, look.z - 1}, {look.x + 1, 2, look.z + 1}},
      .acceleration = {{0, -5, 0}, {0, -9, 0}},
      .texture = use.stack.def().inventory_image,
  });
  effects.play_sound("player_eat", {.pos = mouth, .gain = 0.3, .max_hear_distance = 10});
}

}  // namespace

void Builtin::set_up_eating() {
  do_item_eat = [this](const Meal& meal) { return eat(meal); };
}

UseHandler Builtin::item_eat(int hp_change, std::string replacement) {
  return [this, hp_change, replacement = std::move(replacement)](const Use& use) -> NewWielded {
    if (!use.user) return std::nullopt;
    chew(engine.effects, use);
    return do_item_eat({hp_change, replacement, use});
  };
}

NewWielded Builtin::eat(const Meal& meal) {
  // A stack returned by a callback ends the meal here: nothing is taken from the hand and health
  // stays as it is.
  if (auto stack = run_callbacks(registered_on_item_eats, RunMode::until_true, meal)) return stack;

  const Player eater = meal.use.user;
  ItemStack stack = meal.use.stack;
  stack.take();
  // The hand is settled first: a deadly meal spills the inventory, and must not leave the stack in the hand
  // as well.
  eater.set_wielded_item(hand_back(eater, std::move(stack), meal.replacement));
  eater.set_hp(eater.hp() + meal.hp_change);
  // Read back from the player, since the change of health may have altered the hand after it was
  // set.
  return eater.wielded_item();
}

ItemStack Builtin::hand_back(Player player, ItemStack hand, std::string_view replacement) {
  // With the last item eaten, the replacement takes its place in the hand; otherwise it goes to
  // the inventory or the ground.
  if (hand.empty()) return engine.types.stack(replacement);

  const Vec3 feet = player.pos();
  give_or_drop(player, replacement, Vec3{feet.x, 1.0 * round_half_up(feet.y), feet.z});
  return hand;
}

}  // namespace loam
