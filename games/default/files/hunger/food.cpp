/*
 * Says what each food does and carries out the eating. The handler set as do_item_eat and the
 * handlers made by item_eat both end in consume, which takes one item, raises the level through
 * update_hunger, heals, poisons and hands back what is left over. Poison then runs on by itself,
 * one timer call a second, and shares the hunger bar's icon with the rest.
 */
#include "builtin/game/stat_bars.h"
#include "games/default/files/hunger/hunger.h"
#include "games/default/files/mobs_nuvo/mobs.h"

namespace loam {
namespace {

constexpr double saturation_per_hp = 1.3;
constexpr const char* bar_icon = "hunger_statbar_fg.png";
constexpr const char* poisoned_bar_icon = "hunger_statbar_poisen.png";

struct PoisonousFood {
  std::string_view item;
  double saturation;
  int seconds;
};

constexpr PoisonousFood raw_meats[] = {
    {"mobs:meat_raw", 4, 3},   {"mobs:pork_raw", 3, 3},     {"mobs:chicken_raw", 2, 3},
    {"mobs:rabbit_raw", 2, 3}, {"mobs:rotten_flesh", 1, 4},
};

}  // namespace

void Hunger::register_bar() {
  HudElement bar = stat_bar(bar_icon, {8, -108});
  bar.background = "hunger_statbar_bg.png";
  engine.hud.register_("hunger", std::move(bar));
}

void Hunger::register_foods(const Mobs& mobs) {
  register_food("flowers:mushroom_red", {.saturation = 1, .poisen = 3});
  // The raw meats are registered as poisonous for this one mob set only; with another they count
  // as ordinary food.
  if (mobs.mod == "nuvo") {
    for (const PoisonousFood& meat : raw_meats) {
      register_food(meat.item, {.saturation = meat.saturation, .poisen = meat.seconds});
    }
  }

  builtin.do_item_eat = [this](Meal meal) -> NewWielded {
    // The item is eaten before the callbacks run, so they see the stack as it is afterwards. If
    // none of them gives a stack, that one is returned.
    meal.use.stack = eat(meal);
    return run_callbacks(builtin.registered_on_item_eats, RunMode::until_true, meal).value_or(meal.use.stack);
  };
}

void Hunger::register_food(std::string_view item, Food entry) { food[std::string(item)] = std::move(entry); }

// A registered entry replaces the meal's own values altogether. Otherwise the hit points are
// converted: 2 become 2.6 levels.
ItemStack Hunger::eat(const Meal& meal) {
  const Food* entry = find_in(food, meal.use.stack.name());
  return consume(entry ? *entry : Food{meal.hp_change * saturation_per_hp, meal.replacement}, meal.use);
}

UseHandler Hunger::item_eat(Food entry) {
  return [this, entry = std::move(entry)](const Use& use) { return consume(entry, use); };
}

ItemStack Hunger::consume(const Food& entry, Use use) {
  const Player eater = use.user;
  const HungerRecord* record = find_in(players, eater.name());
  // Without a record nothing is eaten and the stack goes back untouched, as in the first moment
  // after a join.
  if (!record) return use.stack;

  use.stack.take();
  // At a full level the item is still used up. From 29, a food worth 4 would reach 33, which
  // update_hunger cuts to 30.
  if (record->lvl < HUNGER_MAX) update_hunger(eater, record->lvl + entry.saturation);
  if (entry.healing && eater.hp() < player_max_hp)
    eater.set_hp(std::min(eater.hp() + *entry.healing, player_max_hp));
  if (entry.poisen) {
    // The icon has to change before poison runs, since a poisoning of one second puts the normal
    // icon back in that very call.
    engine.hud.change_item(eater, "hunger", {.text = poisoned_bar_icon});
    poison(eater, *entry.poisen);
  }
  return builtin.hand_back(eater, use.stack, entry.replace);
}

// Each call takes one hit point at once and books the next call. With 3 seconds that makes three
// hits, now and after one and two seconds, and the last one restores the icon. A player who has
// left ends the chain.
void Hunger::poison(Player player, int seconds_left) {
  if (!player) return;
  if (seconds_left > 1) {
    builtin.after(1, [this, player, seconds_left] { poison(player, seconds_left - 1); });
  } else {
    engine.hud.change_item(player, "hunger", {.text = bar_icon});
  }
  // Poison never kills.
  if (player.hp() > 1) player.set_hp(player.hp() - 1);
}

}  // namespace loam
