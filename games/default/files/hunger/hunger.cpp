/*
 * Keeps a hunger level and an exhaustion count for each player and turns them into healing or
 * harm. Work adds exhaustion, which costs a level once it passes a limit, and a slow timer takes
 * another level regardless of work. Changes to a level go through update_hunger, which stores the
 * value in the record, on the bar and in the player's inventory. A player without a record is
 * passed over throughout, so start_record must have run before anything counts.
 */
#include "games/default/files/hunger/hunger.h"

#include "engine/core/clock.h"

namespace loam {
namespace {

constexpr double HUNGER_TICK = 600;
constexpr double HUNGER_HEALTH_TICK = 4;
constexpr double HUNGER_MOVE_TICK = 0.5;
constexpr int HUNGER_EXHAUST_DIG = 2;
constexpr int HUNGER_EXHAUST_PLACE = 1;
constexpr int HUNGER_EXHAUST_MOVE = 2;
constexpr int HUNGER_EXHAUST_LVL = 160;
constexpr int HUNGER_HEAL = 1;
constexpr int HUNGER_HEAL_LVL = 15;
constexpr int HUNGER_STARVE = 1;
constexpr int HUNGER_STARVE_LVL = 3;

/// Also a full bar.
constexpr int starting_level = 20;
constexpr double record_delay = 0.5;

/// The level is stored as the count of a stack of this name, plus one so that the stack is never empty.
constexpr std::string_view level_item = ":";

int exhaustion_of(Exertion exertion) {
  if (exertion == Exertion::placing) return HUNGER_EXHAUST_PLACE;
  return exertion == Exertion::digging ? HUNGER_EXHAUST_DIG : HUNGER_EXHAUST_MOVE;
}

// Adds up the step times and fires once the period is reached. The timer restarts from zero, so
// time beyond the period is dropped, and a long step fires only once.
bool fires(double& timer, double dtime, double period) {
  timer += dtime;
  if (!has_reached(timer, period)) return false;
  timer = 0;
  return true;
}

}  // namespace

Hunger::Hunger(Builtin& builtin, const Mobs& mobs, const Flowers&) : Services(builtin) {
  // With damage off or unset, nothing below is registered: no records, no bar, and do_item_eat
  // stays as it was.
  if (engine.settings.flag("enable_damage") != true) return;

  register_bar();
  register_foods(mobs);
  builtin.register_on_joinplayer([this](Player player) { start_record(player); });
  builtin.register_on_leaveplayer([this](Player player) { players.erase(player.name()); });
  builtin.register_on_placenode([this](const Placement& placed) {
    handle_node_actions(placed.placer, Exertion::placing);
    return false;
  });
  builtin.register_on_dignode([this](const Dig& dug) { handle_node_actions(dug.digger, Exertion::digging); });
  builtin.register_on_respawnplayer([this](Player player) {
    update_hunger(player, starting_level);
    return false;
  });
  builtin.register_playerstep([this](double dtime, std::span<const Player> batch) { step(dtime, batch); },
                              engine.is_singleplayer());
}

void Hunger::start_record(Player player) {
  // The player may have left during the delay, hence the check inside. The list needs its one slot
  // before read can look into it or fill it.
  builtin.after(record_delay, [this, player] {
    if (!player) return;
    player.inventory().set_size("hunger", 1);
    const int level = read(player);
    players[player.name()] = {.lvl = 1.0 * level};
    show_level(player, level);
  });
}

int Hunger::read(Player player) const {
  const Inventory inventory = player.inventory();
  // A count of 21 means level 20. A count of 0 can only mean that nothing was ever stored, so a
  // new player gets the starting level written at once.
  const int count = inventory.stack("hunger", 0).count();
  if (count > 0) return std::min(count - 1, HUNGER_MAX);

  inventory.set_stack("hunger", 0, types.stack(level_item, starting_level + 1));
  return starting_level;
}

bool Hunger::save(Player player) const {
  const HungerRecord* record = find_in(players, player.name());
  if (!record) return false;

  // The fraction is cut off and both ends are clamped: 12.6 is stored as a count of 13 and comes
  // back as 12 at the next join.
  const int level = std::clamp(static_cast<int>(record->lvl), 0, HUNGER_MAX);
  player.inventory().set_stack("hunger", 0, types.stack(level_item, level + 1));
  return true;
}

void Hunger::update_hunger(Player player, double level) {
  HungerRecord* record = find_in(players, player.name());
  if (!record) return;

  // Only the upper end is limited here; lose_level stops at zero by itself, and save clamps what
  // it stores.
  record->lvl = std::min<double>(level, HUNGER_MAX);
  show_level(player, record->lvl);
  save(player);
}

void Hunger::show_level(Player player, double level) {
  // The bar is full at 20 although the level goes to 30, so the last ten levels don't show.
  engine.hud.change_item(player, "hunger", {.number = std::min(static_cast<int>(level), starting_level)});
}

void Hunger::handle_node_actions(Player player, Exertion exertion) {
  HungerRecord* record = find_in(players, player.name());
  if (!record) return;

  record->exhaus += exhaustion_of(exertion);
  // The limit itself is still allowed. Digging adds 2, so 80 nodes make 160 and cost nothing, and
  // the 81st takes a level and resets the count.
  if (record->exhaus <= HUNGER_EXHAUST_LVL) return;
  record->exhaus = 0;
  lose_level(player);
}

// The timers are shared: one that fires reaches only the players of the batch in hand.
void Hunger::step(double dtime, std::span<const Player> batch) {
  if (fires(movement_timer_, dtime, HUNGER_MOVE_TICK)) {
    for (const Player& player : batch) {
      // Walking is sampled, not measured: whoever holds a walking key when the timer fires pays
      // for the whole half second.
      if (player.controls().walking()) handle_node_actions(player, Exertion::walking);
    }
  }
  if (fires(hunger_timer_, dtime, HUNGER_TICK)) {
    for (const Player& player : batch) lose_level(player);
  }
  if (fires(health_timer_, dtime, HUNGER_HEALTH_TICK)) {
    for (const Player& player : batch) heal_or_starve(player);
  }
}

void Hunger::lose_level(Player player) {
  const HungerRecord* record = find_in(players, player.name());
  if (record && record->lvl > 0) update_hunger(player, record->lvl - 1);
}

void Hunger::heal_or_starve(Player player) {
  const HungerRecord* record = find_in(players, player.name());
  if (!record) return;

  const int hp = player.hp();
  // Above 15 a player heals, below 3 the player starves, and from 3 to 15 nothing happens. The
  // tests on hit points and breath keep the dead and the drowning from healing. Unlike poison,
  // starving doesn't stop at the last hit point.
  if (record->lvl > HUNGER_HEAL_LVL && hp > 0 && player.breath() > 0) {
    player.set_hp(hp + HUNGER_HEAL);
  } else if (record->lvl < HUNGER_STARVE_LVL) {
    player.set_hp(hp - HUNGER_STARVE);
  }
}

}  // namespace loam
