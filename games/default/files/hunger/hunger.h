// Hunger: a level that work and time lower and food raises. The well-fed heal, the starving waste away, and
// some food is poisonous. With damage off none of it applies, and food gives hit points.
#pragma once

#include "builtin/game/services.h"

namespace loam {

class Flowers;
class Mobs;

struct Food {
  double saturation = 0;
  /// What is given back.
  std::string replace;
  /// Seconds of poison.
  std::optional<int> poisen;
  std::optional<int> healing;
};

struct HungerRecord {
  double lvl = 0;
  int exhaus = 0;
};

enum class Exertion { placing, digging, walking };

class Hunger : Services {
 public:
  static constexpr int HUNGER_MAX = 30;

  Hunger(Builtin& builtin, const Mobs& mobs, const Flowers&);

  /// The level that is stored with the player.
  int read(Player player) const;
  /// False for a player who has no record yet.
  bool save(Player player) const;
  void update_hunger(Player player, double level);
  void handle_node_actions(Player player, Exertion exertion);

  /// Food that is not registered here fills 1.3 times the hit points of its `item_eat`.
  void register_food(std::string_view item, Food entry);
  ItemStack eat(const Meal& meal);
  UseHandler item_eat(Food entry);

  /// A player's record exists from half a second after the join.
  ByName<HungerRecord> players;
  ByName<Food> food;

 private:
  void register_bar();
  void register_foods(const Mobs& mobs);
  void start_record(Player player);
  void show_level(Player player, double level);
  void step(double dtime, std::span<const Player> batch);
  void lose_level(Player player);
  void heal_or_starve(Player player);
  ItemStack consume(const Food& entry, Use use);
  void poison(Player player, int seconds_left);

  double hunger_timer_ = 0, health_timer_ = 0, movement_timer_ = 0;
};

}  // namespace loam
